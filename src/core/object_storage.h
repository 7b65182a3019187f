#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_define.h"
#include "engine/platform/platform.h"

namespace cardhall {

// The bucket that receives players' logs, at an S3-compatible service. Every operation holds up
// the frame until it is answered, for at most ten seconds a request, and logs how it went.
class OSS {
public:
    OSS(Platform& platform, StorageSettings settings) : _platform(platform), _settings(std::move(settings)) {}

    // Skipped when the storage settings are incomplete.
    bool PutObject(const std::string& ossFileName, const std::filesystem::path& localFilePath);

    // Maintenance, for whoever looks after the bucket.
    void CreateBucket(const std::string& bucketName);
    void SetBucketAcl();
    void GetBucketAcl();
    std::vector<std::string> ListObjects();
    void GetObject(const std::string& key);
    void DeleteObject(const std::string& key);
    void DeleteBucket();
    void Test();

private:
    std::string BucketPath(const std::string& query = {}) const;
    std::string ObjectPath(const std::string& key) const;
    WebResponse Ask(const char* method, const std::string& path, WebRequest request = {});

    Platform& _platform;
    StorageSettings _settings;
};

}  // namespace cardhall
