/*
 * Keeps the child's name and birthday in the key chain, derives the age from them, and runs the
 * parents' gate. The gate is a small state machine: Show stores the callbacks, raises
 * IsVerifyShow, asks the host and subscribes to its answer. VerifyCallBack undoes all of that and
 * then runs one of the two callbacks. While the flag is up, no other gate can open.
 */
#include "product/account/parents.h"

#include "engine/core/log.h"
#include "framework/platform/basic_entry.h"
#include "framework/time/date_time.h"
#include "product/bridge/host_messages.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"

#include <chrono>

namespace Zandrel::Product {

using Orvo::DateTime;

namespace {

constexpr auto kNameKey = "nickname";
// Read only when kNameKey holds nothing; new names go to kNameKey alone.
constexpr auto kOldNameKey = "PCData_Name";
constexpr auto kBirthdayKey = "PCData_Birthday";
constexpr int kOldestAge = 10;

std::string Today() {
    const DateTime now = DateTime::Now();
    return fmt::format("{:04}{:02}{:02}", now.Year(), now.Month(), now.Day());
}

// Needs text that IsDate has accepted, since std::stoi throws on anything without leading digits.
int YearOf(const std::string& date) { return std::stoi(date.substr(0, 4)); }
int MonthOf(const std::string& date) { return std::stoi(date.substr(4, 2)); }

// Length and digits are checked first, so the conversions below cannot throw. The calendar check
// then refuses month 13 or 30 February.
bool IsDate(const std::string& text) {
    if (text.size() != 8 || text.find_first_not_of("0123456789") != text.npos) return false;
    return (std::chrono::year(YearOf(text)) / MonthOf(text) / std::stoi(text.substr(6))).ok();
}

} // namespace

std::string ParentCenterData::QuibName() {
    const std::string name = KeyChainPrefs::GetKeyChain(kNameKey).value_or("");
    return name.empty() ? KeyChainPrefs::GetKeyChain(kOldNameKey).value_or("") : name;
}

void ParentCenterData::SetQuibName(const std::string& name) {
    KeyChainPrefs::SetKeyChain(kNameKey, name);
}

// What it returns is always eight digits, so callers may cut out the year and month unchecked.
std::string ParentCenterData::Birthday() {
    try {
        std::string stored = KeyChainPrefs::GetKeyChain(kBirthdayKey).value_or("");
        if (IsDate(stored)) return stored;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
    return Today();
}

void ParentCenterData::SetBirthday(const std::string& birthday) {
    KeyChainPrefs::SetKeyChain(kBirthdayKey, birthday);
}

// Today stands for "not set", so a stored birthday that equals today answers false as well.
bool ParentCenterData::IsBirthdaySet() { return Birthday() != Today(); }

int ParentCenterData::QuibAge() {
    const std::string birthday = Birthday();
    const DateTime now = DateTime::Now();
    // Days are ignored. For a child born in May, April six years later gives 6 * 12 + 4 - 5 = 71
    // months, so age 5; all of May gives 72, so age 6. A birthday in the future is clamped to 0.
    const int months = (now.Year() - YearOf(birthday)) * 12 + now.Month() - MonthOf(birthday);
    return std::clamp(months / 12, 0, kOldestAge);
}

void ParentVerification::Show(Engine::Action onComplete, Engine::Action onCancel) {
    Show(VerifyType::ParentVerify, std::move(onComplete), std::move(onCancel));
}

void ParentVerification::Show(VerifyType type, Engine::Action onComplete, Engine::Action onCancel) {
    // Returns before anything is stored, so the open gate keeps its own callbacks.
    if (IsVerifyShow) return onCancel();
    OnComplete = std::move(onComplete);
    OnCancel = std::move(onCancel);
    Show(type, "");
}

// In the editor, or while a gate is open, this returns without opening one and without running a
// callback.
void ParentVerification::Show(VerifyType type, const std::string& place) {
    if (Orvo::BasicEntry::IsEditor() || IsVerifyShow) return;
    IsVerifyShow = true;
    ShowNativeVerify(type, place);
    ZanNativeEvent::Ins()->VerifyCallback.Add(this, &ParentVerification::VerifyCallBack);
}

void ParentVerification::ShowNativeVerify(VerifyType type, const std::string& place) {
    QuibAndroid::ShowVerify(type, place);
}

// Any message but "1" cancels. Each Show subscribes anew, so the handler must be removed here or a
// later answer would arrive twice.
void ParentVerification::VerifyCallBack(const std::string& message) {
    // All is put away first, because the action may open the next gate.
    const Engine::Action action = message == "1" ? OnComplete : OnCancel;
    IsVerifyShow = false;
    OnComplete = OnCancel = nullptr;
    ZanNativeEvent::Ins()->VerifyCallback.Remove(this, &ParentVerification::VerifyCallBack);
    action();
}

} // namespace Zandrel::Product
