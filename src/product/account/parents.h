/// What a parent has told us about the child, and the gate that only a parent gets through.
#pragma once

#include "framework/objects/singletons.h"
#include "product/bridge/host_enums.h"

namespace Zandrel::Product {

/// The child's profile, from the host's key chain.
class ParentCenterData {
public:
    static std::string QuibName();
    static void SetQuibName(const std::string& name);
    /// As yyyyMMdd; today when no valid one is stored.
    static std::string Birthday();
    static void SetBirthday(const std::string& birthday);
    static bool IsBirthdaySet();
    /// Whole years, counted by the month, from 0 to 10.
    static int QuibAge();
};

/// One gate is open at a time; a second request is cancelled at once.
class ParentVerification : public Orvo::LazyMonoSingleton<ParentVerification> {
public:
    void Show(Engine::Action onComplete, Engine::Action onCancel);
    void Show(VerifyType type, Engine::Action onComplete, Engine::Action onCancel);
    /// Leaves the stored callbacks as they are.
    void Show(VerifyType type, const std::string& place);
    /// The host's answer: "1" has passed.
    void VerifyCallBack(const std::string& message);

    bool IsVerifyShow = false;
    Engine::Action OnComplete;
    Engine::Action OnCancel;

private:
    static void ShowNativeVerify(VerifyType type, const std::string& place);
};

} // namespace Zandrel::Product
