/*
 * Runs the storage client against scripted replies and compares what it requests, returns and
 * logs. The fetch hook records the request and hands out the answers in order, so a test lists
 * them in the order of its calls and needs one per request.
 */
#include "core/object_storage.h"

#include "tests/support/journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

class ObjectStorage : public Journey {
protected:
    ObjectStorage() {
        platform().onFetch = [this](const WebRequest& request) {
            asked.push_back(request.method + " " + request.url);
            // Holds the headers of the latest request alone, so a test must look at them before
            // its next call.
            headers = request.headers;
            // The request has just been logged, hence the minus one. One request more than the
            // answers provided makes at() throw, so an unexpected call cannot pass unnoticed.
            return answers.at(asked.size() - 1);
        };
    }

    OSS oss{platform(), {"https://s3.example/", "logs", "KEY", "SECRET"}};
    std::vector<WebResponse> answers;
    std::vector<std::string> asked, headers;
};

TEST_F(ObjectStorage, ListingFollowsTheMarkersToTheLastPage) {
    // The first page names its next marker, a b, which is sent as a%20b. The second names none
    // although more follows, so its last key takes over: b&amp; is decoded to b& and sent as b%26.
    // The third page ends the listing.
    answers = {{200,
                "<R><IsTruncated>true</IsTruncated><NextMarker>a "
                "b</NextMarker><Contents><Key>a</Key></Contents></R>"},
               {200, "<R><IsTruncated>true</IsTruncated><Contents><Key>b&amp;</Key></Contents></R>"},
               {200, "<R><IsTruncated>false</IsTruncated><Contents><Key>c</Key></Contents></R>"}};
    EXPECT_THAT(oss.ListObjects(), ElementsAre("a", "b&", "c"));
    EXPECT_THAT(asked, ElementsAre("GET https://s3.example/logs?marker=&max-keys=100",
                                   "GET https://s3.example/logs?marker=a%20b&max-keys=100",
                                   "GET https://s3.example/logs?marker=b%26&max-keys=100"));
}

TEST_F(ObjectStorage, MaintenanceLogsEachOutcome) {
    answers = {{200},
               {200, "<P><L><Grant><Permission>FULL_CONTROL</Permission></Grant></L></P>"},
               {403},
               {200, "12345"}};
    oss.SetBucketAcl();
    EXPECT_THAT(headers, testing::Contains("x-amz-acl: private"));
    oss.GetBucketAcl();
    oss.DeleteObject("old.csv");
    oss.GetObject("Log/x");
    for (const char* line : {"设置存储空间权限成功", "当前权限:FULL_CONTROL",
                             "删除文件失败.原因： HTTP status 403", "名称是：Log/x，长度：5"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
    EXPECT_FALSE(Logged("SECRET"));
}

// No answers are set up, so a request would throw in the hook as well as appear in the log.
TEST_F(ObjectStorage, NothingIsSentForAMissingFileOrAnEmptyKey) {
    EXPECT_FALSE(oss.PutObject("log.csv", platform().DataDir() / "missing"));
    oss.DeleteObject("");
    EXPECT_THAT(asked, ElementsAre());
}

}  // namespace
}  // namespace cardhall
