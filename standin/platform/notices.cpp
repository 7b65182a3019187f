/*
 * Keeps the hall's notices and brings them to the players. `_scrolling` is the master list: a
 * change to it is copied into the state of each account, which the login reply carries, and is
 * pushed as well. An account opened later gets its copy in OnAccountCreated. Popups are not copied
 * but read from `Popups` when a client asks.
 */
#include "standin/platform/notices.h"

#include <algorithm>

#include "standin/server.h"

namespace cardhall::standin {
namespace {

constexpr uint8_t kInLobby = 1;
constexpr uint8_t kEverywhere = 2;

// A notice without a practical end: it starts at second 1 and runs to the largest stamp that fits.
cs_com_notice Standing(uint32_t id, uint8_t place, uint32_t interval, std::string content) {
    return {.id = id,
            .start_ts = 1,
            .end_ts = UINT32_MAX,
            .interval = interval,
            .play_pos = place,
            .content = std::move(content),
            .times = UINT8_MAX};
}

}  // namespace

// The services are added while the server is being constructed, when there are no accounts yet, so
// these two calls to Post just fill the list.
Notices::Notices(Server& server) : _server(server) {
    Post(Standing(server.NewGuid(), kInLobby, 20,
                  Bilingual("Sign in every day for free gold, and don't forget your free scratch card!",
                            "मुफ़्त गोल्ड के लिए रोज़ साइन इन करें, और अपना मुफ़्त स्क्रैच कार्ड लेना न भूलें!")));
    Post(Standing(server.NewGuid(), kEverywhere, 120,
                  Bilingual("This is a practice hall: all gold here is play money.",
                            "यह अभ्यास का हॉल है: यहाँ का सारा गोल्ड सिर्फ़ खेल के लिए है।")));

    Popups.push_back(
        {.id = 1,
         .title = Bilingual("Welcome to the hall", "हॉल में आपका स्वागत है"),
         .content = Bilingual("Teen Patti, Rummy, Poker, Andar Bahar and the animal wheel are all "
                              "open. A welcome gift is waiting in your mail. All gold here is play "
                              "money, so pick a table and enjoy!",
                              "तीन पत्ती, रमी, पोकर, अंदर बाहर और जानवरों का चक्र, सब खुले हैं। आपकी मेल "
                              "में एक उपहार रखा है। यहाँ का सारा गोल्ड सिर्फ़ खेल के लिए है, तो टेबल चुनिए "
                              "और मज़े कीजिए!")});

    server.On(cs_pt_request_type::get_popup_notice,
              [this](Request& request) { request.Reply(cs_com_popup_notice_list{.notices = Popups}); });
}

// A known id keeps its place in the list and a new one goes to the end, so an id stands there once
// however often it is posted.
void Notices::Post(const cs_com_notice& notice) {
    const auto held = std::ranges::find(_scrolling, notice.id, &cs_com_notice::id);
    if (held != _scrolling.end()) {
        *held = notice;
    } else {
        _scrolling.push_back(notice);
    }
    for (const auto& account : _server.Accounts()) {
        // The state takes the whole list for the next login, while the push carries just the
        // notice that changed.
        account->State.notices = _scrolling;
        account->Push(cs_pt_push_type::notice_update, notice);
    }
}

// An unknown id leaves the list as it is, but the deletion is still pushed.
void Notices::Remove(uint32_t id) {
    std::erase_if(_scrolling, [id](const cs_com_notice& notice) { return notice.id == id; });
    for (const auto& account : _server.Accounts()) {
        account->State.notices = _scrolling;
        account->Push(cs_pt_push_type::notice_delete, cs_com_uint32{.value = id});
    }
}

void Notices::OnAccountCreated(Account& account) {
    account.State.notices = _scrolling;
}

}  // namespace cardhall::standin
