// How an account starts out and grows: statistics, levels, tasks and the turn of the day.

#include <fmt/format.h>

#include <algorithm>

#include "standin/account.h"
#include "standin/server.h"

namespace cardhall::standin {
namespace {

constexpr uint64_t kStartingDiamonds = 120;
constexpr uint64_t kWelcomeGold = 2000;
constexpr uint32_t kFirstInviteCode = 73000000;

// The games that keep statistics, each with the task that a win there advances.
constexpr std::pair<E_g_game_type, E_g_task> kFirstWinTasks[] = {
    {E_g_game_type::teen_patti, E_g_task::tp_first_win},
    {E_g_game_type::rummy, E_g_task::rummy_first_win},
    {E_g_game_type::andar_bahar, E_g_task::ab_first_win},
    {E_g_game_type::poker, E_g_task::poker_first_win},
};

}  // namespace

void Account::Furnish(const Identity& who) {
    const TableSet& tables = _server.Tables;
    const bool social = who.type == cs_pt_login_type::facebook;

    State.is_first_login = true;
    State.player_info.name =
        fmt::format("{} {}", who.type == cs_pt_login_type::tourist ? "Guest" : "Player", Id());
    State.player_info.icon = static_cast<uint8_t>(_server.Setting(E_g_global_var::default_icon));
    State.player_info.gender_type = ToByte(cs_com_gender_type::boy);
    State.daily.timer = _server.Today();
    State.invite_info = {.is_open = true, .code = kFirstInviteCode + Id()};
    State.emoji_list = {ToByte(E_g_emoji_type::emoji_1), ToByte(E_g_emoji_type::emoji_2)};
    State.is_open_phone_bill = State.is_open_exchange = true;
    for (const g_task* task : tables.TaskTable.GetTasks()) State.task_list.push_back({.type = task->id});
    for (const auto& [game, task] : kFirstWinTasks) Statistics.data_list.push_back({.type = ToByte(game)});

    AddGold(_server.Setting(E_g_global_var::create_gold_num));
    if (social) AddGold(_server.Setting(E_g_global_var::facebook_login_reward));
    SetDiamonds(kStartingDiamonds);

    SendMail(E_g_mail_type::admin, Bilingual("A gift to welcome you", "आपके स्वागत में एक उपहार"),
             Bilingual("Here is a little gold for your first games. Good luck at the tables!",
                       "आपके पहले खेलों के लिए थोड़ा गोल्ड। शुभकामनाएँ!"),
             {.res_list = {{.type = ToByte(E_g_resource_type::gold), .num = kWelcomeGold}}});
}

void Account::RecordRound(E_g_game_type game, bool won, uint64_t winnings, uint32_t roomExp) {
    uint32_t& streak = _winStreaks[game];
    streak = won ? streak + 1 : 0;
    for (cs_pt_game_data& record : Statistics.data_list) {
        if (record.type != ToByte(game)) continue;
        ++(won ? record.win_times : record.lose_times);
        record.high_win_streak = std::max(record.high_win_streak, streak);
    }

    if (won) {
        Statistics.max_win_gold =
            static_cast<uint32_t>(std::clamp<uint64_t>(winnings, Statistics.max_win_gold, UINT32_MAX));
        for (const auto& [taskGame, task] : kFirstWinTasks) {
            if (taskGame == game) AdvanceTask(task);
        }
    }
    const auto factor = won ? E_g_global_var::win_player_exp_mult : E_g_global_var::lose_player_exp_mult;
    AddExperience(roomExp * static_cast<uint32_t>(std::max(_server.Setting(factor), 1)));
}

void Account::AddExperience(uint32_t amount) {
    const auto& levels = _server.Tables.PlayerLevelTable;
    cs_com_player_info& info = State.player_info;
    info.exp += amount;

    while (const g_player_level* level = levels.GetPlayerLevel(info.level)) {
        if (info.exp < level->need_exp) break;
        const g_player_level* next = levels.GetPlayerLevel(info.level + 1);
        if (!next) {
            info.exp = level->need_exp;
            break;
        }
        info.exp -= level->need_exp;
        info.level = next->level;
        SendMail(E_g_mail_type::level, "", next->desc, RewardOf(*next));
    }
    Push(cs_pt_push_type::player_level_update,
         cs_com_uint32_double{.value1 = info.level, .value2 = info.exp});
}

void Account::AdvanceTask(E_g_task task) {
    const g_task* row = _server.Tables.TaskTable.GetTask(ToByte(task));
    const auto held = std::ranges::find(State.task_list, ToByte(task), &cs_pt_task::type);
    if (!row || held == State.task_list.end() || held->count >= row->need_times) return;
    ++held->count;
    Push(cs_pt_push_type::task_update, *held);
}

void Account::StartDay(const cs_com_timer& today) {
    const bool signedYesterday =
        State.daily.is_sign && State.daily.timer.ts + State.daily.timer.dur == today.ts;
    const bool weekDone = State.continue_sign_times >= _server.Tables.SignInTable.GetAllSign().size();
    if (!signedYesterday || weekDone) State.continue_sign_times = 0;
    State.daily = {.timer = today};
    for (cs_pt_task& task : State.task_list) task = {.type = task.type};

    Push(cs_pt_push_type::sign_times_update, cs_com_uint8{.value = State.continue_sign_times});
    Push(cs_pt_push_type::daily_update, State.daily);
    Push(cs_pt_push_type::task_list_update);
}

}  // namespace cardhall::standin
