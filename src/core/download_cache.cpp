/*
 * Serves downloads from memory, then from disk, then from the web. Request only queues, and each
 * tick takes one entry from the queue, so a callback runs in a later step even when the bytes are
 * at hand. Transfers run as routines side by side and may finish out of order. The hash of the
 * address is both the key in memory and the file name on disk.
 */
#include "core/download_cache.h"

#include <chrono>

#include "core/string_hash.h"
#include "core/web_requests.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/platform/files.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

namespace fs = std::filesystem;

// Files are dated by the platform's clock, so that their age holds on a virtual clock too.
fs::file_time_type FileTimeNow() {
    const std::chrono::sys_seconds now{std::chrono::seconds(static_cast<int64_t>(Clock::Wall()))};
    return std::chrono::file_clock::from_sys(now);
}

}  // namespace

void DownloadCache::OnCreate() {
    _cacheRoot = Stage::Current().platform().DataDir() / "cache";
    std::error_code ignored;
    fs::create_directories(_cacheRoot, ignored);
    // Files past their day are removed at start-up. If the folder cannot be read, the error code
    // leaves the iterator at its end and the loop does nothing.
    for (const auto& entry : fs::directory_iterator(_cacheRoot, ignored)) {
        if (!CheckFile(entry.path())) fs::remove(entry.path(), ignored);
    }
    _clearTime = Clock::Real() + MemoryCacheLifetime;
}

void DownloadCache::Request(std::string url, Callback<const std::string&> call) {
    const int32_t hash = StringHash::get(url);
    _requestQueue.push_back({std::move(url), hash, std::move(call)});
}

void DownloadCache::OnTick() {
    RunDownload();
    if (_clearTime < Clock::Real()) {
        _clearTime = Clock::Real() + MemoryCacheLifetime;
        Clear();
    }
}

void DownloadCache::RunDownload() {
    if (_requestQueue.empty()) return;
    // The request leaves the queue before its callback runs, so a callback may queue further
    // requests.
    const DownLoadPak request = std::move(_requestQueue.front());
    _requestQueue.pop_front();

    const fs::path file = FileOf(request);
    if (const auto kept = _memoryCaches.find(request.hash); kept != _memoryCaches.end()) {
        // A hit in memory does not renew the entry's time, whereas a hit on disk passes through
        // DownloadFinished and starts a new minute.
        request.callback(kept->second.bytes);
    } else if (const auto bytes = CheckFile(file) ? ReadWholeFile(file) : std::nullopt) {
        DownloadFinished(request, *bytes);
    } else {
        Start(this, DownloadFile(request));
    }
}

// The request is taken by value because the routine runs on after RunDownload has returned and its
// local request is gone.
Routine DownloadCache::DownloadFile(DownLoadPak request) {
    const auto transfer = Util::Send(Util::WebRequestGet(request.url));
    while (!transfer->Done()) co_await NextFrame();
    co_await NextFrame();

    const WebResponse& response = transfer->Response();
    if (!response.Ok()) {
        Log::Info("{}", response.Failure());
    } else if (response.body.empty()) {
        Log::Info("DownloadFile is  null or empty");
    } else {
        ReplaceFile(FileOf(request), response.body);
        std::error_code ignored;
        // Writing dates the file by the system's clock. This puts the platform's time in its
        // place, since CheckFile measures the age against that.
        fs::last_write_time(FileOf(request), FileTimeNow(), ignored);
        DownloadFinished(request, response.body);
    }
}

void DownloadCache::DownloadFinished(const DownLoadPak& request, const std::string& bytes) {
    _memoryCaches[request.hash] = {bytes, Clock::Game()};
    request.callback(bytes);
}

void DownloadCache::Clear() {
    // Sweeps are timed in real time but ages in game time. If both run alike, an entry 59 seconds
    // old at one sweep stays until the next, when it is about 119.
    std::erase_if(_memoryCaches,
                  [](const auto& entry) { return Clock::Game() - entry.second.ts >= MemoryCacheLifetime; });
}

fs::path DownloadCache::FileOf(const DownLoadPak& request) const {
    return _cacheRoot / std::to_string(request.hash);
}

bool DownloadCache::CheckFile(const fs::path& file) {
    std::error_code missing;
    const auto written = fs::last_write_time(file, missing);
    // A file that is missing or whose date cannot be read counts as expired, which sends
    // RunDownload to the web.
    return !missing && std::chrono::duration<double>(FileTimeNow() - written).count() <= CACHELIFETIME;
}

}  // namespace cardhall
