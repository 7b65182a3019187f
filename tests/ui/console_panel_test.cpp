/*
 * Runs the client and checks its log from three sides: the records in the file, what an exception
 * sets off, and how the debug console lists entries. The fixtures differ only in the settings they
 * start the client with. The tests write through Log and then read back the file, the web requests
 * and the panel's nodes. Errors gather until TakeErrors() collects them, so a test that causes one
 * on purpose takes it. An entry of severity Exception stops the clock, while one of severity Error
 * leaves it running.
 */
#include "ui/console_panel.h"

#include "engine/clock.h"
#include "engine/platform/files.h"
#include "tests/support/journey.h"

namespace cardhall {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class Console : public Journey {
protected:
    explicit Console(bool debug = false, StorageSettings storage = {})
        : Journey({.game = {.IS_DEBUG = debug, .storage = std::move(storage)}}) {}

    std::filesystem::path File() { return platform().DataDir() / "LogTextFile.txt"; }
    // A file that can't be read counts as empty.
    std::string Written() { return ReadWholeFile(File()).value_or(""); }

    // What these entries add to the file, with every time stamp as "T".
    std::string RecordsOf(const std::vector<LogEntry>& entries) {
        // Whatever the file gets ahead of the entries is written now, so that it falls before the
        // mark taken next.
        Log::Info("start");
        const size_t before = Written().size();
        for (const LogEntry& entry : entries) Log::Write(entry);
        std::string added = Written().substr(before);
        // The literal's size counts its closing zero, hence the 1 taken off: 13 - 1 = 12
        // characters. Only the first record's stamp is replaced, so the entries must all be
        // written at the same clock time.
        const std::string stamp = added.substr(0, std::size("09:05:03:000") - 1);
        // With nothing added the stamp is empty, and an empty text is found at every place, so the
        // loop would not end without the first check.
        for (size_t at = 0; !stamp.empty() && (at = added.find(stamp)) != added.npos;)
            added.replace(at, stamp.size(), "T");
        return added;
    }

    // The exception is caught and logged by Guarded(). Taking the error here lets a second call
    // count one again.
    void Throw() {
        Log::Guarded("a test", [] { throw std::runtime_error("broken"); });
        EXPECT_EQ(TakeErrors().size(), 1U);
    }
};

// Its log has somewhere to go from the start.
class StoringConsole : public Console {
protected:
    StoringConsole() : Console(false, {"https://s3.example", "logs", "KEY", "SECRET"}) {}
};

class DebugConsole : public Console {
protected:
    DebugConsole() : Console(true) {}
    int Rows() { return At("ConsolePanel/Console/Content").ChildCount(); }
};

TEST_F(Console, WritesEachEntryOnceAsACsvRecord) {
    // Six entries give four records: the repeated request and the "Request error" warning are left
    // out. The type comes from marks in the text, as ">>>" for Request, and the heartbeat's word
    // wins over that mark. Quotes are doubled, and the detail is trimmed and follows on a line of
    // its own.
    EXPECT_EQ(RecordsOf({{Severity::Info, "say \"hi\" >>>"},
                         {Severity::Info, "心跳 >>>"},
                         {Severity::Info, "say \"hi\" >>>"},
                         {Severity::Warning, "Request error (error): ignored"},
                         {Severity::Error, "bad", " where \n"},
                         {Severity::Warning, "<<< LuaException:"}}),
              "T,Request,\"say \"\"hi\"\" >>>\r\n\",\r\n\r\n"
              "T,Heart,\"心跳 >>>\r\n\",\r\n\r\n"
              "T,Error,\"bad\r\nwhere\",\r\n\r\n"
              "T,Receive,\"<<< LuaException:\r\n\",\r\n\r\n");
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Clock::TimeScale(), 1);

    // A new run starts the file afresh, with the heading first and nothing of the run before.
    Restart();
    Log::Info("second run");
    EXPECT_THAT(Written(), ContainsRegex("^Time,Type,Content\r\n[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3},"));
    EXPECT_THAT(Written(), Not(HasSubstr("bad")));
}

TEST_F(Console, AnExceptionPausesTheGameAndUploadsTheLogOnce) {
    // The storage is set while the client runs, so it has to be read when the upload is made and
    // not at the start.
    GameDefine::Instance().storage = {"https://s3.example", "logs", "KEY", "SECRET"};
    platform().deviceId = "D";
    Throw();
    Throw();

    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_FALSE(Sees("ConsolePanel/Body/Body") || Sees("ConsolePanel/Open"));
    ASSERT_EQ(link().WebRequests.size(), 1U);
    const WebRequest& upload = link().WebRequests[0];
    // The record's name is escaped in the address, with %20 for a space and %3A for a colon, and
    // it carries the device id.
    EXPECT_THAT(
        upload.method + " " + upload.url,
        ContainsRegex("^PUT https://s3.example/logs/Log/Linux/0[67]%20..%3A..%3A%3A03%20Virtual-D-.csv$"));
    // The uploaded text ends with the exception itself, so the record must be in the log before
    // the upload takes it.
    EXPECT_THAT(upload.body, testing::EndsWith(",Exception,\"broken\r\nin a test\",\r\n\r\n"));
    EXPECT_EQ(upload.signing.value().secret, "SECRET");
    EXPECT_EQ(upload.timeoutSeconds, 10);
}

TEST_F(Console, NeitherAnUnwritableFileNorMissingStorageIsAFault) {
    std::filesystem::remove(File());
    // A directory in the file's place makes it impossible to open for writing.
    std::filesystem::create_directory(File());
    Log::Info("nowhere to go");
    EXPECT_EQ(Clock::TimeScale(), 1);

    std::filesystem::remove(File());
    Throw();
    EXPECT_TRUE(Logged("no object storage is set"));
    EXPECT_THAT(link().WebRequests, testing::IsEmpty());
}

TEST_F(StoringConsole, KeepsWhatWasLoggedBeforeItCameAndStopsOnAnExceptionThere) {
    // This entry was logged before the console existed, yet it is the first record in the file.
    EXPECT_THAT(Written(),
                ContainsRegex("^Time,Type,Content\r\n[0-9:]{12},None,\"default language : -1\r\n"));

    // A fault in the start-up, before there is a console.
    const Log::Listener startUp([](const LogEntry& entry) {
        // The listener logs from within a log call, at the first moment of the new start that can
        // be recognised by its text.
        if (entry.message.starts_with("default language")) {
            Log::Write({Severity::Exception, "broken tables", "in the start-up"});
        }
    });
    Restart();
    EXPECT_EQ(TakeErrors().size(), 1U);
    // The console acts on an exception that it only learns of afterwards: it stops the clock and
    // uploads, as for a later one.
    EXPECT_EQ(Clock::TimeScale(), 0);
    ASSERT_EQ(link().WebRequests.size(), 1U);
    EXPECT_THAT(link().WebRequests[0].body,
                testing::EndsWith(",Exception,\"broken tables\r\nin the start-up\",\r\n\r\n"));
}

TEST_F(DebugConsole, ListsEntriesShowsTheirDetailAndEmptiesWhenFull) {
    StepFrame();
    ConsolePanel::TestLog("first line\nsecond line");
    TakeErrors();
    EXPECT_TRUE(Sees("ConsolePanel/Open/Error"));
    // A drag moves the button about and must not count as the click that opens the console.
    Drag("ConsolePanel/Open", {100, -100});
    EXPECT_FALSE(Sees("ConsolePanel/Console"));

    Click("ConsolePanel/Open");
    Click(*At("ConsolePanel/Console/Content").Child(Rows() - 1));
    EXPECT_THAT(TextOf("ConsolePanel/Detail/Content"),
                HasSubstr("<color=#FF6A62>first line\nsecond line</color>"));
    Click("ConsolePanel/CloseDetail");
    Click("ConsolePanel/ClearBtn");
    EXPECT_EQ(Rows(), 0);

    // The list was just cleared, so these make exactly 301 rows, the last of them Child(300). The
    // heartbeat adds no row and enlarges the Heart node instead.
    for (int line = 1; line <= 301; ++line) Log::Info("line {}", line);
    Log::Info("心跳 >>>");
    Step(0.2);
    EXPECT_EQ(Rows(), 301);
    EXPECT_TRUE(CanReach(*At("ConsolePanel/Console/Content").Child(300))) << "the list follows its end";
    EXPECT_EQ(At("ConsolePanel/Heart").LocalScale().x, 1.5f);
    // At 301 rows the next entry empties the list first, which leaves that entry alone.
    Log::Info("one more");
    StepFrame();
    EXPECT_EQ(Rows(), 1);

    // An exception opens its own detail, with no click on its row.
    Throw();
    EXPECT_THAT(TextOf("ConsolePanel/Detail/Content"), HasSubstr("broken"));
}

TEST_F(DebugConsole, ColoursOnlyByTheTagsOfOurOwnFormats) {
    StepFrame();
    const std::string name = "<color=#00ff00>Admin</color>";
    // The tag in the format is ours and has to survive, while the same kind of tag inside an
    // argument must not reach the panel as markup.
    Log::Info("<color=#00FF7F>{0} {1}</color>", "joined:", name);
    Step(0.2);
    Click("ConsolePanel/Open");
    Click(*At("ConsolePanel/Console/Content").Child(Rows() - 1));

    const std::string shown = TextOf("ConsolePanel/Detail/Content");
    EXPECT_THAT(shown, HasSubstr("<color=#00FF7F>joined: "));
    EXPECT_THAT(shown, Not(HasSubstr("<color=#00ff00>")));
    EXPECT_THAT(shown, Not(HasSubstr("Admin</color>")));
    // Only real tags are taken out: a lone "<" and an unknown tag stay as they are.
    EXPECT_EQ(Log::WithoutMarkup("a < b, <colour>"), "a < b, <colour>");
}

}  // namespace
}  // namespace cardhall
