#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "core/callback.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "engine/services.h"

namespace cardhall {

// Downloads bytes by address, keeping them on disk for a day and in memory for a minute.
class DownloadCache : public Component, public Singleton<DownloadCache> {
public:
    // A download that fails or comes back empty delivers nothing.
    void Request(std::string url, Callback<const std::string&> call);

private:
    static constexpr double CACHELIFETIME = 86400;
    static constexpr double MemoryCacheLifetime = 60;

    struct DownLoadPak {
        std::string url;
        int32_t hash = 0;
        Callback<const std::string&> callback;
    };

    struct MemoryCache {
        std::string bytes;
        double ts = 0;
    };

    void OnCreate() override;
    void OnTick() override;

    void RunDownload();
    Routine DownloadFile(DownLoadPak request);
    void DownloadFinished(const DownLoadPak& request, const std::string& bytes);
    void Clear();
    std::filesystem::path FileOf(const DownLoadPak& request) const;
    static bool CheckFile(const std::filesystem::path& file);

    std::filesystem::path _cacheRoot;
    std::deque<DownLoadPak> _requestQueue;
    std::map<int32_t, MemoryCache> _memoryCaches;
    double _clearTime = 0;
};

}  // namespace cardhall
