/// Any text either gives no value, or a tree that is written and read back unchanged.
#include "framework/json/zan_json.h"

#include <cstdlib>
#include <map>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace Zandrel::Orvo;
    ZanJsonObject json;
    try {
        json = ZanJson::Deserialize({data, size});
    } catch (const Engine::Error&) {
        return 0;
    }
    const std::string written = ZanJson::Serialize(json);
    if (ZanJson::Serialize(ZanJson::DeserializeWithoutWrapper(written)) != written) std::abort();
    json.To<std::vector<std::map<int, std::optional<float>>>>();
    return 0;
}
