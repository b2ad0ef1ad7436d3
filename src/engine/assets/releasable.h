/// For an asset that gives up its data when its bundle is unloaded with its objects. Whoever still
/// holds it is left with an empty one.
#pragma once

namespace Engine {

class Releasable {
public:
    virtual ~Releasable() = default;
    virtual void Release() = 0;
};

} // namespace Engine
