/// The frame loop. The program calls `Step` once per frame and draws afterwards, or not at all.
#pragma once

#include <functional>

namespace Engine {

/// Where in a frame an engine system runs. The components' hooks lie between them:
///
///     posted jobs, scene loads, OnFirstRun
///     OnPhysicsStep, Physics      (none to many times)
///     Input
///     OnFrame, delayed calls, routines
///     Tweens, Animation
///     OnLateFrame
///     Effects, Layout, Audio
///     routines that wait for the end of the frame, destruction, EndOfFrame
enum class Phase {
    Physics,
    Input,
    Tweens,
    Animation,
    Effects,
    Layout,
    Audio,
    EndOfFrame,
    Shutdown
};

namespace World {

/// `Phase::Shutdown` runs once, after the last object is destroyed.
void AddSystem(Phase phase, std::function<void()> system);

/// Runs the modules' load hooks and asks for the first listed scene.
void Start();
void Step(float seconds);
/// Tells the components that the application went to the background, or came back.
void SetPaused(bool isPaused);
/// Runs `OnQuit`, destroys every object, and ends the worker threads.
void Shutdown();

} // namespace World

} // namespace Engine
