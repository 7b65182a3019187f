#include "engine/platform/web_client.h"

#include <curl/curl.h>

namespace cardhall {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMs = 100;

class CurlTransfer final : public WebTransfer {
public:
    CurlTransfer(CURLM* transfers, WebRequest request)
        : _transfers(transfers), _handle(curl_easy_init()), _request(std::move(request)) {
        if (!IsWebAddress(_request.url)) {
            Finish(CURLE_UNSUPPORTED_PROTOCOL);
            return;
        }
        SetLimits();
        SetRequest();
        if (curl_multi_add_handle(_transfers, _handle) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~CurlTransfer() override {
        curl_multi_remove_handle(_transfers, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool Done() const override { return _done; }
    const WebResponse& Response() const override { return _response; }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            // Collect is the only writer, and refuses only what is too long.
            _response.error =
                curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
            _response.body.clear();
        }
        _done = true;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle, option, value);
    }

    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // A signature is good for one address only.
        Set(CURLOPT_FOLLOWLOCATION, _request.signing ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * 1000));
        // Giving up must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // A proxy's loopback is not ours.
        if (_request.url.starts_with("http://127.")) Set(CURLOPT_PROXY, "");
    }

    void SetRequest() {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Collect);
        Set(CURLOPT_WRITEDATA, this);

        if (_request.method == "POST" || _request.method == "PUT") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            Set(CURLOPT_POSTFIELDS, _request.body.data());
        }
        if (_request.method != "GET" && _request.method != "POST") {
            Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        }

        for (const std::string& header : _request.headers)
            _headers = curl_slist_append(_headers, header.c_str());
        Set(CURLOPT_HTTPHEADER, _headers);

        if (const auto& signing = _request.signing) {
            Set(CURLOPT_AWS_SIGV4, ("aws:amz:" + signing->region + ":s3").c_str());
            Set(CURLOPT_USERNAME, signing->keyId.c_str());
            Set(CURLOPT_PASSWORD, signing->secret.c_str());
        }
    }

    static size_t Collect(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        if (count > self._request.maxBytes - self._response.body.size()) return CURL_WRITEFUNC_ERROR;
        self._response.body.append(bytes, count);
        return count;
    }

    CURLM* _transfers;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    WebRequest _request;
    WebResponse _response;
    bool _done = false;
};

}  // namespace

WebClient::WebClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _transfers = curl_multi_init();
}

WebClient::~WebClient() {
    curl_multi_cleanup(_transfers);
    curl_global_cleanup();
}

std::unique_ptr<WebTransfer> WebClient::Start(WebRequest request) {
    auto transfer = std::make_unique<CurlTransfer>(_transfers, std::move(request));
    // Sent now, the answer can be there by the next frame.
    Poll();
    return transfer;
}

void WebClient::Poll() {
    int count = 0;
    curl_multi_perform(_transfers, &count);
    while (const CURLMsg* message = curl_multi_info_read(_transfers, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
    }
}

void WebClient::WaitFor(const WebTransfer& transfer) {
    while (!transfer.Done()) {
        curl_multi_poll(_transfers, nullptr, 0, kWaitSliceMs, nullptr);
        Poll();
    }
}

}  // namespace cardhall
