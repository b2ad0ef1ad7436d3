/// The game's one pool of scene objects. Templates and their clones are filed under the key that
/// their `DaxPoolable` carries.
#pragma once

#include "engine/scene/component.h"
#include "game/common/kit/object_pools.h"

namespace Engine {
class AudioSource;
}

namespace Vodevez3::Common {

class DaxPool : public Coilkit::TemplateObjectPool, public Engine::Object {
public:
    /// Makes `masterObj` persistent and the pool below it; with null, nothing. Throws when there is
    /// a pool already.
    static void Init(const Item& masterObj);
    /// Throws before `Init`.
    static DaxPool& Ins();
    static bool IsInitialized() { return instance != nullptr; }

    explicit DaxPool(const Item& container);

    /// Ignores an object that is not poolable.
    void Set(Item object) override;
    /// The caller activates and places it. Throws when the key has no template.
    Item Get(const std::string& key) override;
    Item Get(const Item& original) { return Get(KeyExtractor(original)); }
    /// Forgets the templates too.
    void Purge() override;

    void AddTemplate(Item original) override;
    /// One that is not registered is looked for in the built-in resources; null when it is not
    /// there.
    Item GetTemplate(const std::string& key);

private:
    static inline std::unique_ptr<DaxPool> instance;

    Item poolObject;
    /// Inactive, so that the templates taken from the resources never wake.
    Item shelf;
};

class DaxPoolable : public Engine::Component {
public:
    virtual std::string Key() const = 0;
    virtual void OnPoolDisable() {}
    virtual void OnPoolEnable() {}

    /// Returns the object to the pool that it was taken from, if any.
    void Dispose();

    /// Null while the object is idle, or when it was never taken.
    Engine::Ref<DaxPool> Pool;
};

/// Passes the pool's hooks, and its own switching on and off, to its object as the messages
/// "PoolEnable" and "PoolDisable".
class SimplePoolable : public DaxPoolable {
public:
    static void Describe(Engine::TypeBuilder<SimplePoolable>& type);

    std::string Key() const override { return key; }
    void OnPoolDisable() override { Tell("PoolDisable"); }
    void OnPoolEnable() override { Tell("PoolEnable"); }

    std::string key;

protected:
    void OnEnable() override { OnPoolEnable(); }
    void OnDisable() override { OnPoolDisable(); }

private:
    void Tell(std::string_view message) const;
};

/// A one-shot sound, whose object destroys itself when the sound is over.
class AudioControl : public DaxPoolable {
public:
    std::string Key() const override { return "SoundMasterTemplate"; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::AudioSource> aud;
};

} // namespace Vodevez3::Common
