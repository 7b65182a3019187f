/*
 * Keeps the arrangement as a list of groups of card ids. A change to a card takes it out of
 * wherever it lies, puts it in its new place and ends in Tidy, which drops empty groups and
 * derives types and labels anew. Deal skips that last step, so after a deal the types and labels
 * are not up to date until Sort has run.
 */
#include "games/rummy/hand.h"

#include <algorithm>

namespace cardhall {
namespace {

constexpr int kSuits = 4;

// The group that a dealt card joins.
size_t CheckGroup(const rummy::Face& card) {
    const bool hasSuit = !card.IsJoker() && card.color >= 1 && card.color <= kSuits;
    // Colours 1 to 4 give groups 0 to 3, and whatever has no suit goes to group 4.
    return static_cast<size_t>(hasSuit ? card.color - 1 : kSuits);
}

}  // namespace

size_t RummyHand::CardCount() const {
    size_t count = 0;
    for (const RummyGroup& group : _groups) count += group.Cards.size();
    return count;
}

int RummyHand::GroupOf(uint8_t card) const {
    for (size_t id = 0; id < _groups.size(); ++id) {
        if (std::ranges::count(_groups[id].Cards, card) > 0) return static_cast<int>(id);
    }
    return -1;
}

int RummyHand::Deadwood() const {
    int points = 0;
    for (const RummyGroup& group : _groups) {
        if (group.Label.IsEffective()) continue;
        for (const uint8_t card : group.Cards) points += _faceOf(card).Points();
    }
    return points;
}

cs_rummy_group_list RummyHand::GetGroups() const {
    cs_rummy_group_list list;
    for (size_t id = 0; id < _groups.size(); ++id) {
        const RummyGroup& group = _groups[id];
        if (group.Cards.empty()) continue;
        list.groups.push_back({.id = static_cast<uint8_t>(id), .type = group.Type, .cards = group.Cards});
    }
    return list;
}

void RummyHand::Restore(std::vector<cs_rummy_group> groups) {
    std::ranges::stable_sort(groups, {}, &cs_rummy_group::id);
    Clear();
    for (const cs_rummy_group& group : groups) {
        _groups.emplace_back();
        for (const uint8_t card : group.cards) {
            // The first place named for a card wins; a repeat, in this group or a later one, is
            // dropped.
            if (GroupOf(card) < 0) _groups.back().Cards.push_back(card);
        }
    }
    Sort();
}

void RummyHand::Deal(uint8_t card) {
    TakeOut(card);
    const size_t id = CheckGroup(_faceOf(card));
    // A first card of colour 3 makes three groups, two of them empty; they hold the suits' places
    // until the Tidy in Sort closes the gaps.
    if (_groups.size() <= id) _groups.resize(id + 1);
    _groups[id].Cards.push_back(card);
}

void RummyHand::Sort() {
    const auto order = [this](uint8_t card) {
        const rummy::Face face = _faceOf(card);
        return std::pair(face.HighNum(), face.color);
    };
    for (RummyGroup& group : _groups) std::ranges::stable_sort(group.Cards, {}, order);
    Tidy();
}

void RummyHand::Draw(uint8_t card) {
    TakeOut(card);
    if (_groups.size() < MAXGROUPCOUNT) {
        _groups.push_back({.Cards = {card}});
    } else {
        _groups[MAXGROUPCOUNT - 1].Cards.push_back(card);
    }
    Tidy();
}

void RummyHand::Remove(uint8_t card) {
    TakeOut(card);
    Tidy();
}

void RummyHand::Group(std::span<const uint8_t> chosen) {
    for (const uint8_t card : chosen) TakeOut(card);
    if (_groups.size() >= MAXGROUPCOUNT) {
        // With groups A B C D E, the cards of D are appended to E and D is erased, so putting the
        // chosen group N in front gives N A B C E, five again.
        const auto merged = _groups.end() - 2;
        std::ranges::copy(merged->Cards, std::back_inserter(_groups.back().Cards));
        _groups.erase(merged);
    }
    _groups.insert(_groups.begin(), {.Cards = {chosen.begin(), chosen.end()}});
    Tidy();
}

void RummyHand::Move(uint8_t card, uint8_t target) {
    const int id = GroupOf(target);
    if (id < 0 || GroupOf(card) < 0) return;
    std::vector<uint8_t>& cards = _groups[static_cast<size_t>(id)].Cards;
    // The index is taken before the card is lifted out: in a b c, moving a onto c inserts at 2 and
    // gives b c a, while moving c onto a inserts at 0 and gives c a b.
    const auto place = std::ranges::find(cards, target) - cards.begin();
    TakeOut(card);
    cards.insert(cards.begin() + place, card);
    Tidy();
}

void RummyHand::TakeOut(uint8_t card) {
    for (RummyGroup& group : _groups) std::erase(group.Cards, card);
}

void RummyHand::Tidy() {
    std::erase_if(_groups, [](const RummyGroup& group) { return group.Cards.empty(); });

    std::vector<cs_rummy_group_type> types;
    for (RummyGroup& group : _groups) {
        std::vector<rummy::Face> faces;
        std::ranges::transform(group.Cards, std::back_inserter(faces), _faceOf);
        group.Type = rummy::CheckGroupType(faces);
        types.push_back(group.Type);
    }
    // The labels are worked out from all the types together, so every group needs its type first;
    // the result is read by the same index.
    const std::vector<rummy::GroupLabel> labels = rummy::LabelGroups(types);
    for (size_t id = 0; id < _groups.size(); ++id) _groups[id].Label = labels[id];
}

}  // namespace cardhall
