/// Ready-made analytics events for the screens that the maker's apps share.
#pragma once

#include <string>

namespace Zandrel::Product {

struct QuibAdvertismentData;

class UmengEventStorage {
public:
    using Words = const std::string&;
    using Advert = const QuibAdvertismentData&;

    // The copyright page, and why it came in place of an advert.
    static void CopyRightEvent(Words state);
    static void CopyRightAppearReason_International(Words net, Words var);
    static void CopyRightAppearReason_Domestic(Words net, Words var, Words state);

    // The car button.
    static void KavoCarVerifyPassEvent();
    static void KavoCarClickTimesEvent();
    static void KavoCarButtonExposureEvent();

    /// These two count only off Android, in a build for kids.
    static void SelfChannel_KidsVersion_Click(Words state, Words ID = "", Words packetName = "");
    static void SelfChannel_KidsVersion_Exposure(Words state, Words ID = "", Words packetName = "");

    // The advert logo in the lower left.
    static void LeftLogoClickEventUmeng(Advert data);
    static void LeftLogoClickEventUmeng_International(Advert data);
    static void LeftLogoExposureInternational(Advert data);
    static void LeftLogoExposureDomestic(Advert data);
    static void Console_LeftExposureUmeng(Advert data);
    static void Console_Left_UninstallApk_Exposure(Advert data, Words state);

    // The learning system.
    static void DoctorHatExposure(Words nextAppId);
    static void DoctorHatClick(Words nextAppId);
    static void DoctorHat_TixiPageExposure(Words nextAppId);
    static void NextLearnTarget_Click(Words nextAppId);
    static void NextLearnTarget_Install_Btn_Click(Words nextAppId);
    static void NextLearnTarget_Open_Btn_Click(Words nextAppId);
    static void SendUM4LearnSystemRecomend(Words state);

    static void StartUpPic_Exposure(Words defaultPicADkey);
};

} // namespace Zandrel::Product
