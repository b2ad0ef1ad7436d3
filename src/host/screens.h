/// What the host draws over the game. Each screen is a template in content/host/, outlives scene
/// changes, and runs on while game time stands still.
#pragma once

#include <functional>
#include <string>

namespace Host {

/// Reports "END_SPLASH" after a moment, and stays until it is removed.
void ShowSplash();
void RemoveSplash();

void ShowToast(const std::string& text);

struct AlertTexts {
    std::string title, message, ok;
    /// Empty for an alert with one button.
    std::string cancel;
};

using Answer = std::function<void(bool)>;

void ShowAlert(const AlertTexts& texts, Answer onAnswer);
/// Quits when it is confirmed.
void ShowExitDialog();
/// Asks for a product that a small child cannot know and will hardly hit.
void ShowParentalGate(Answer onAnswer);

} // namespace Host
