/// Values that content hands to the downloader: the pairs of the newest instance, which is made
/// from the built-in template "RequestDownload" when there has been none. Secrets do not belong
/// in content; the signer takes its keys from the settings.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Orvo::AssetBundleManager {

class KeyValueList : public Engine::Component {
public:
    struct KeyValueItem {
        static void Describe(Engine::TypeBuilder<KeyValueItem>& type);

        std::string key;
        std::string value;
    };

    static void Describe(Engine::TypeBuilder<KeyValueList>& type);

    static std::string GetValue(const std::string& key, const std::string& defaultValue = {});

    std::vector<KeyValueItem> items;

protected:
    void OnCreate() override;
};

} // namespace Zandrel::Orvo::AssetBundleManager
