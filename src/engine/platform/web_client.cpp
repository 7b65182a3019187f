/*
 * Runs HTTP transfers side by side on one thread through curl's multi interface, which is loaded
 * when the first transfer starts. Start hands a transfer to curl, Perform moves all of them along,
 * and each one that ends is found again through its private pointer and finished. Poll does this
 * once a frame, while Rest and WaitFor do it as they wait. Rest watches the game's own sockets at
 * the same time and sorts them into those with news and those without.
 */
#include "engine/platform/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/platform/shared_library.h"

namespace cardhall {

// Loaded at the first transfer: linked, the library and the many under it would be loaded before the program
// could so much as print its help.
struct WebClient::Curl {
    // Stays the first member: the pointers below are initialized from it in order of declaration.
    SharedLibrary library{"libcurl.so.4"};
    // Each pointer has the type declared in curl's header. One that is not found is null, so Start
    // asks Complete before it calls through any of them.
    decltype(&curl_global_init) global_init = library.Find("curl_global_init");
    decltype(&curl_global_cleanup) global_cleanup = library.Find("curl_global_cleanup");
    decltype(&curl_multi_init) multi_init = library.Find("curl_multi_init");
    decltype(&curl_multi_cleanup) multi_cleanup = library.Find("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multi_add_handle = library.Find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multi_remove_handle = library.Find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multi_perform = library.Find("curl_multi_perform");
    decltype(&curl_multi_info_read) multi_info_read = library.Find("curl_multi_info_read");
    decltype(&curl_multi_poll) multi_poll = library.Find("curl_multi_poll");
    decltype(&curl_easy_init) easy_init = library.Find("curl_easy_init");
    decltype(&curl_easy_cleanup) easy_cleanup = library.Find("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easy_setopt = library.Find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easy_getinfo = library.Find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easy_strerror = library.Find("curl_easy_strerror");
    decltype(&curl_slist_append) slist_append = library.Find("curl_slist_append");
    decltype(&curl_slist_free_all) slist_free_all = library.Find("curl_slist_free_all");
};

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMs = 100;

// Loaded once for the whole program. A failure is kept as well, so later transfers report the same
// reason without trying again.
const WebClient::Curl& LoadedCurl() {
    static const WebClient::Curl curl;
    return curl;
}

// A transfer that could not start, already finished.
class FailedTransfer final : public WebTransfer {
public:
    explicit FailedTransfer(std::string error) { _response.error = std::move(error); }

    bool Done() const override { return true; }
    const WebResponse& Response() const override { return _response; }

private:
    WebResponse _response;
};

// One request and the curl handle that carries it out. Curl keeps this object's address for its
// callbacks, so it must not be copied or moved. Its destructor still uses the client's multi
// handle, so it has to be destroyed before the WebClient.
class CurlTransfer final : public WebTransfer {
public:
    CurlTransfer(const WebClient::Curl& curl, CURLM* transfers, WebRequest request)
        : _curl(curl), _transfers(transfers), _handle(curl.easy_init()), _request(std::move(request)) {
        // A refused address is finished on the spot and never given to curl's multi handle.
        if (!IsWebAddress(_request.url)) {
            Finish(CURLE_UNSUPPORTED_PROTOCOL);
            return;
        }
        SetLimits();
        SetRequest();
        if (_curl.multi_add_handle(_transfers, _handle) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~CurlTransfer() override {
        // The handle leaves the multi handle before it is cleaned up, and the headers go last,
        // since curl uses the list without copying it.
        _curl.multi_remove_handle(_transfers, _handle);
        _curl.easy_cleanup(_handle);
        _curl.slist_free_all(_headers);
    }

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool Done() const override { return _done; }
    const WebResponse& Response() const override { return _response; }

    // Called by the constructor for a transfer that can't start, and by Perform for one that has
    // ended. The status is kept even with an error, and stays 0 when no answer came. A partial
    // body is dropped, so that nobody takes it for a whole one.
    void Finish(CURLcode result) {
        long status = 0;
        _curl.easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            // Collect is the only writer, and refuses only what is too long.
            _response.error =
                _curl.easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
            _response.body.clear();
        }
        _done = true;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        _curl.easy_setopt(_handle, option, value);
    }

    void SetLimits() {
        // The second limit covers redirects, so that a server can't send the client on to a file
        // address or another protocol.
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // A signature is good for one address only.
        Set(CURLOPT_FOLLOWLOCATION, _request.signing ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // The first option checks who signed the certificate, the second that it was issued for
        // this host; either alone would accept the wrong server.
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Covers the whole transfer, redirects included: the default of 15 seconds becomes 15000.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * 1000));
        // Giving up must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // A proxy's loopback is not ours.
        if (_request.url.starts_with("http://127.")) Set(CURLOPT_PROXY, "");
    }

    void SetRequest() {
        // Lets Perform get from the curl handle that ended back to this object.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Collect);
        Set(CURLOPT_WRITEDATA, this);

        if (_request.method == "POST" || _request.method == "PUT") {
            // Curl reads the body from where it lies, so it must stay unchanged in _request until
            // the end. With its size given, it may hold null bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            Set(CURLOPT_POSTFIELDS, _request.body.data());
        }
        // A PUT with a body passes through both branches: the fields alone would make it a POST,
        // and this puts the right method in the request line.
        if (_request.method != "GET" && _request.method != "POST") {
            Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        }

        // The text of each header is copied into the list, but the list itself remains ours to
        // free.
        for (const std::string& header : _request.headers)
            _headers = _curl.slist_append(_headers, header.c_str());
        Set(CURLOPT_HTTPHEADER, _headers);

        if (const auto& signing = _request.signing) {
            // Curl copies text options such as this one, so the temporary string may end with the
            // statement. The region eu-west-1 gives aws:amz:eu-west-1:s3.
            Set(CURLOPT_AWS_SIGV4, ("aws:amz:" + signing->region + ":s3").c_str());
            Set(CURLOPT_USERNAME, signing->keyId.c_str());
            Set(CURLOPT_PASSWORD, signing->secret.c_str());
        }
    }

    // Curl calls this for each piece of the body that arrives. The unnamed parameter is the size
    // of one item, which is always 1.
    static size_t Collect(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        // The body never grows past maxBytes, so the subtraction can't wrap round. With a limit of
        // 100 and 90 held, a piece of 10 fits and one of 11 breaks off the transfer, which Finish
        // reports as too long.
        if (count > self._request.maxBytes - self._response.body.size()) return CURL_WRITEFUNC_ERROR;
        self._response.body.append(bytes, count);
        return count;
    }

    const WebClient::Curl& _curl;
    // Borrowed from the WebClient, which cleans it up.
    CURLM* _transfers;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    WebRequest _request;
    WebResponse _response;
    bool _done = false;
};

}  // namespace

WebClient::WebClient() = default;

WebClient::~WebClient() {
    // Null means that no transfer ever reached curl, so there is nothing to undo. The multi handle
    // has to go before curl's global state.
    if (!_curl) return;
    _curl->multi_cleanup(_transfers);
    _curl->global_cleanup();
}

std::unique_ptr<WebTransfer> WebClient::Start(WebRequest request) {
    // Set last, once everything else is ready, because the other methods take a pointer here as
    // proof that _transfers can be used.
    if (!_curl) {
        const Curl& curl = LoadedCurl();
        if (!curl.library.Complete()) return std::make_unique<FailedTransfer>(curl.library.Failure());
        curl.global_init(CURL_GLOBAL_DEFAULT);
        _transfers = curl.multi_init();
        _curl = &curl;
    }
    auto transfer = std::make_unique<CurlTransfer>(*_curl, _transfers, std::move(request));
    // Sent now, the answer can be there by the next frame.
    Perform();
    return transfer;
}

// With no transfer left, there is nothing to move along.
void WebClient::Poll() {
    // The count comes from the last Perform. Start runs one itself, so a new transfer that is
    // still under way is already counted.
    if (_running > 0) Perform();
}

// Gives true when at least one transfer ended in this call, which is what lets Rest stop early.
bool WebClient::Perform() {
    if (!_curl) return false;
    _curl->multi_perform(_transfers, &_running);
    bool finished = false;
    int queued = 0;
    // The queue is emptied each time. A transfer that ends at once is no longer in _running, and
    // Poll would not come back for its message.
    while (const CURLMsg* message = _curl->multi_info_read(_transfers, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        _curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
        finished = true;
    }
    return finished;
}

namespace {

// What a wait found on one descriptor that it watched.
bool Heard(Descriptors& descriptors, int descriptor, bool fired) {
    // This changes the set of watched descriptors, so callers must loop over their own list and
    // not over the set.
    if (fired) {
        descriptors.watched.erase(descriptor);
        descriptors.quiet.erase(descriptor);
    } else {
        descriptors.quiet.insert(descriptor);
    }
    return fired;
}

}  // namespace

// Gives true when a socket has news or a transfer has ended, and false when the time ran out or
// the wait was interrupted.
bool WebClient::Rest(Descriptors& descriptors, Clock::time_point end) {
    // While transfers run, what they do on their way, such as connecting and sending, is done here: only
    // their end is worth a frame. The library waits in whole milliseconds.
    for (;;) {
        // Cut down to whole milliseconds: with 0.8 ms left this is 0, and the loop leaves the
        // remainder to Watch, which waits more finely.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (!_curl || _running == 0 || left.count() <= 0) break;
        std::vector<curl_waitfd> watched;
        watched.reserve(descriptors.watched.size());
        for (const int descriptor : descriptors.watched) {
            watched.push_back({.fd = descriptor, .events = CURL_WAIT_POLLIN});
        }
        const bool waited =
            _curl->multi_poll(_transfers, watched.data(), static_cast<unsigned>(watched.size()),
                              static_cast<int>(left.count()), nullptr) == CURLM_OK;
        bool fired = false;
        for (const curl_waitfd& one : watched) {
            // Heard stands before the "or" so that it runs for each descriptor, even after one has
            // fired. After a failed wait nothing is known, so none may be marked quiet.
            if (waited) fired = Heard(descriptors, one.fd, one.revents != 0) || fired;
        }
        // Runs even when a socket fired, so that busy sockets don't hold up the transfers.
        const bool ended = Perform();
        if (fired || ended) return true;
    }
    // Also reached when the time is up. The wait is then zero, but the sockets still get a last
    // look.
    return Watch(descriptors, end);
}

// Waits until then, or less where one of the watched descriptors has something to read.
bool WebClient::Watch(Descriptors& descriptors, Clock::time_point end) {
    _polled.clear();
    for (const int descriptor : descriptors.watched) _polled.push_back({.fd = descriptor, .events = POLLIN});
    // A time that has passed counts as zero, because ppoll refuses a negative one.
    const auto left = std::max(end - Clock::now(), Clock::duration::zero());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    // The nanoseconds must stay below a full second, so the time is split: 1.25 seconds become 1
    // and 250000000.
    const timespec wait{
        .tv_sec = seconds.count(),
        .tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count()};
    const int count = ppoll(_polled.data(), _polled.size(), &wait, nullptr);
    // Interrupted, it found out nothing.
    if (count < 0) return false;
    bool fired = false;
    // Any event counts, including an error or a hang-up that was not asked for, so that the reader
    // soon learns of a broken connection.
    for (const pollfd& one : _polled) fired = Heard(descriptors, one.fd, one.revents != 0) || fired;
    return fired;
}

// Blocks until the transfer ends, which its own time limit ensures, and moves the other transfers
// along meanwhile. It must be one that this client started. One that failed to start is done
// already, so the loop does not touch a null _curl.
void WebClient::WaitFor(const WebTransfer& transfer) {
    while (!transfer.Done()) {
        // Wakes as soon as curl has work, and after 100 ms at the latest.
        _curl->multi_poll(_transfers, nullptr, 0, kWaitSliceMs, nullptr);
        Poll();
    }
}

}  // namespace cardhall
