/*
 * Runs bucket and object operations against an S3-compatible service, one blocking request at a
 * time. Each operation builds a path with BucketPath or ObjectPath and hands it to Ask, which
 * checks the settings, adds the limits and the signing data, and waits for the platform's answer.
 * Failures come back as a WebResponse and are logged, and answers in XML are read through Select.
 */
#include "core/object_storage.h"

#include <pugixml.hpp>

#include "engine/log.h"
#include "engine/platform/files.h"

namespace cardhall {
namespace {

constexpr double kTimeLimit = 10;
constexpr size_t kMaxObjectBytes = 64 << 20;
constexpr int kKeysPerPage = 100;

// Gives the text of each element that the path selects.
std::vector<std::string> Select(const WebResponse& response, const char* path) {
    pugi::xml_document document;
    document.load_buffer(response.body.data(), response.body.size());
    std::vector<std::string> texts;
    // An element without text gives an empty string, so there is one entry for each element found.
    for (const auto& found : document.select_nodes(path)) texts.emplace_back(found.node().child_value());
    return texts;
}

}  // namespace

bool OSS::PutObject(const std::string& ossFileName, const std::filesystem::path& localFilePath) {
    // A file that can't be read becomes a response with an error and no request is sent, so one
    // check below covers both kinds of failure.
    auto bytes = ReadWholeFile(localFilePath);
    const WebResponse response = bytes
                                     ? Ask("PUT", ObjectPath(ossFileName),
                                           {.body = std::move(*bytes), .headers = {"Content-Type: text/csv"}})
                                     : WebResponse{.error = "can't read " + localFilePath.string()};
    if (!response.Ok()) Log::Warning("the log was not uploaded: {}", response.Failure());
    return response.Ok();
}

void OSS::CreateBucket(const std::string& bucketName) {
    WebRequest request;
    // Outside the default region the service wants to be told where the bucket goes.
    if (_settings.region != StorageSettings{}.region) {
        request.body = fmt::format(
            "<CreateBucketConfiguration><LocationConstraint>{}</LocationConstraint></"
            "CreateBucketConfiguration>",
            _settings.region);
    }
    // The bucket named here comes from the caller; the other requests use the one in the settings.
    const WebResponse response = Ask("PUT", UrlEncoded(bucketName), std::move(request));
    if (!response.Ok()) return Log::Info("创建存储空间失败. 原因：{0}", response.Failure());
    Log::Info("创建存储空间{0}成功", bucketName);
}

void OSS::SetBucketAcl() {
    // The signature's canonical query gives a parameter without a value an equals sign, hence
    // "acl=" and not "acl".
    const WebResponse response =
        Ask("PUT", BucketPath("acl="), {.headers = {"x-amz-acl: " + _settings.bucketAccess}});
    if (!response.Ok()) return Log::Info("设置存储空间权限失败. 原因：{0}", response.Failure());
    Log::Info("设置存储空间权限成功");
}

void OSS::GetBucketAcl() {
    const WebResponse response = Ask("GET", BucketPath("acl="));
    if (!response.Ok()) return Log::Info("获取存储空间权限失败.原因： {0}", response.Failure());
    for (const std::string& permission : Select(response, "//Grant/Permission")) {
        Log::Info("获取存储空间权限成功，当前权限:{0}", permission);
    }
}

std::vector<std::string> OSS::ListObjects() {
    std::vector<std::string> keys;
    // An empty marker starts at the first key. With 250 keys the pages hold 100, 100 and 50, and
    // the later two start after the 100th and the 200th key.
    std::string marker;
    while (true) {
        // The signature covers the query as written, so its keys stand in alphabetical order.
        const auto query = fmt::format("marker={}&max-keys={}", UrlEncoded(marker), kKeysPerPage);
        const WebResponse page = Ask("GET", BucketPath(query));
        if (!page.Ok()) {
            Log::Info("列出存储空间中的文件失败.原因： {0}", page.Failure());
            // A failure on a later page also drops the keys already gathered, so the caller gets a
            // full list or an empty one.
            return {};
        }
        std::ranges::move(Select(page, "/*/Contents/Key"), std::back_inserter(keys));
        // Without any key there is nothing to continue from, and keys.back() below would be
        // invalid.
        if (Select(page, "/*/IsTruncated[. = 'true']").empty() || keys.empty()) break;

        const auto nextMarker = Select(page, "/*/NextMarker");
        // S3 sends NextMarker only when a delimiter was asked for; otherwise the last key received
        // serves as the marker.
        const std::string& next = nextMarker.empty() ? keys.back() : nextMarker.front();
        // Keys arrive in ascending order, so a marker that does not advance would fetch the same
        // page forever.
        if (next <= marker) break;
        // The reference points into keys or nextMarker, so the text is copied before the next page
        // makes keys grow.
        marker = next;
    }

    Log::Info("列出存储空间中的文件");
    for (const std::string& key : keys) Log::Info("文件名称：{0}", key);
    return keys;
}

void OSS::GetObject(const std::string& key) {
    // An empty key would address the bucket, and a GET of that is a listing, not an object.
    const WebResponse response = key.empty() ? WebResponse{.error = "no key"} : Ask("GET", ObjectPath(key));
    if (!response.Ok()) return Log::Info("下载文件失败.原因：{0}", response.Failure());
    Log::Info("下载的文件成功，名称是：{0}，长度：{1}", key, response.body.size());
}

void OSS::DeleteObject(const std::string& key) {
    // With no key the request would name the bucket itself.
    const WebResponse response =
        key.empty() ? WebResponse{.error = "no key"} : Ask("DELETE", ObjectPath(key));
    if (!response.Ok()) return Log::Info("删除文件失败.原因： {0}", response.Failure());
    Log::Info("删除文件成功");
}

void OSS::DeleteBucket() {
    Log::Info("{}", Ask("DELETE", BucketPath()).Ok() ? "删除存储空间成功" : "删除存储空间失败");
}

void OSS::Test() {
    const std::string key = "log.csv";
    CreateBucket("log-test");
    SetBucketAcl();
    GetBucketAcl();
    if (!PutObject(key, "上传的文件路径")) return;
    ListObjects();
    GetObject(key);
    DeleteObject(key);
}

std::string OSS::BucketPath(const std::string& query) const {
    return UrlEncoded(_settings.bucket) + (query.empty() ? "" : "?" + query);
}

std::string OSS::ObjectPath(const std::string& key) const {
    std::string path = BucketPath() + "/";
    // Slashes stay as they are, so "logs/a.csv" keeps its two path segments; every other byte is
    // encoded by itself.
    for (const char& c : key) path += c == '/' ? "/" : UrlEncoded({&c, 1});
    return path;
}

WebResponse OSS::Ask(const char* method, const std::string& path, WebRequest request) {
    const StorageSettings& settings = _settings;
    // Incomplete settings end here with an error response, before anything goes over the network.
    if (settings.endpoint.empty() || settings.bucket.empty() || settings.keyId.empty() ||
        settings.secret.empty()) {
        return {.error = "no object storage is set"};
    }
    request.url = settings.endpoint + (settings.endpoint.ends_with('/') ? "" : "/") + path;
    request.method = method;
    // Declares that the signature does not cover the body. It is added to the headers the
    // operation has already set, such as the access rule.
    request.headers.emplace_back("x-amz-content-sha256: UNSIGNED-PAYLOAD");
    request.timeoutSeconds = kTimeLimit;
    request.maxBytes = kMaxObjectBytes;
    request.signing = WebSigning{settings.keyId, settings.secret, settings.region};
    return _platform.FetchAndWait(std::move(request));
}

}  // namespace cardhall
