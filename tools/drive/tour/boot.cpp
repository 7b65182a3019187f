/*
 * Takes the boot screen through three different answers to its version check. Each answer is set
 * before the click or restart that makes the client ask again, or the check would still get the
 * one before.
 */
#include "tools/drive/tour/chapters.h"

namespace cardhall::tour {

void Boot(Tour& tour) {
    const auto answerWith = [&tour](standin::WebAnswer answer) {
        tour.server().Faults.WebAnswers["/check_version"] = std::move(answer);
    };
    tour.Step(0.5);
    tour.Picture("BootStrap");

    answerWith({.status = 0});
    tour.Click(fmt::format("_languageParent/{}", tour.Language));
    tour.Until("UIMessage/_cancelBtn");
    tour.Picture("UIMessage");

    answerWith({.body = R"({"version": 8})"});
    tour.Click("UIMessage/_okBtn");
    tour.Until("UIMessage/_okBtn");
    tour.Picture("UIMessage-update");
    tour.Click("UIMessage/_okBtn");
    tour.Picture("SimulatedSheet-store-page");

    const std::string reason = standin::Bilingual("We are polishing the tables. Back at 6 pm!",
                                                  "हम टेबलें चमका रहे हैं। शाम 6 बजे फिर मिलेंगे।");
    // Doubled braces are fmt's escape for single ones. The reason goes in without quotes around
    // it, so it must be a JSON value as it stands.
    answerWith({.body = fmt::format(R"({{"version": 0, "content": {}}})", reason)});
    // No language is clicked after this, as the first run has stored it.
    tour.Restart();
    tour.Until("UIMessage/_okBtn");
    tour.Picture("UIMessage-maintenance");
}

}  // namespace cardhall::tour
