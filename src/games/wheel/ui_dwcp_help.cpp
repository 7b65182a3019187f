/*
 * Builds the rules page when it is created, making one item from the template for each help row in
 * the tables.
 */
#include "games/wheel/ui_dwcp_help.h"

#include "core/list_parsers.h"
#include "core/scene_util.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"

namespace cardhall {

void UIDwcpHelpItem::Init(const c_dwcp_help& data) {
    title->SetText(LocalText(data.title));
    std::vector<std::string> lines = Util::Str2ListString(LocalText(data.content));
    // Gives exactly one line to each label: missing lines become empty strings and surplus ones
    // are dropped, which keeps the index below in range.
    lines.resize(contents.size());
    for (size_t i = 0; i < contents.size(); ++i) contents[i]->SetText(lines[i]);
    bet->Show(data.bet_id);
    result->Show(data.result_id);
}

void UIDwcpHelp::OnCreate() {
    for (const c_dwcp_help* row : Tables().DwcpHelpTable.GetHelp())
        Util::AddShownChild(this, item)->Init(*row);
}

}  // namespace cardhall
