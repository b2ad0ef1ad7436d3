/// What every test may lean on. Each test runs in a process of its own, with an empty world, a
/// fresh user folder, seed 0, and content/ and tests/fixtures/ as asset roots.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

inline constexpr float kFrame = 1.0f / 60;

/// Each test program defines this, to register the modules up to its own layer.
void RegisterModules();

const char* SourceFolder();
/// A folder that is removed when the test ends.
const std::string& TempFolder();

void RunFrames(int count);
void RunSeconds(float seconds);
/// Steps frames until the condition holds; false when `seconds` of real time pass first. For work
/// on other threads.
bool RunUntil(const std::function<bool()>& condition, double seconds = 20);

/// Builds an object from template text.
Engine::Ref<Engine::SceneObject> Build(std::string_view json);
/// Loads a scene file, such as "engine/pond.scene.json" of the fixtures, and runs one frame.
void LoadScene(const std::string& path);

template <class T>
Engine::Ref<T> Spawn(std::string name = "Object") {
    return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
}

/// The texts of all trace events of a kind so far.
std::vector<std::string> Traced(Engine::TraceKind kind);
/// The `exception` events so far. Those that a test does not take fail it.
std::vector<std::string> TakeExceptions();

} // namespace Testing
