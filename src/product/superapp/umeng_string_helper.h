/// The labels that analytics events give to the device's state. Reports on the server are keyed by
/// these very words.
#pragma once

#include <string>

namespace Zandrel::Product {

struct QuibAdvertismentData;

class UmengStringHelper {
public:
    using Words = const std::string&;
    /// Null stands for the default picture.
    using Advert = const QuibAdvertismentData*;

    static constexpr auto kWifi = "WIFI";
    static constexpr auto kDefaultPicture = "默认图";

    static std::string internetStateValue();
    static std::string isiOSForKids();
    /// A channel whose downloads must go through its own store.
    static bool isTurnChannel();
    static std::string TurnToString();
    static std::string AOO5orNormal();
    static std::string LanguageSwitch();
    static std::string GetLanguageGroup();

    static std::string GetAdAgeString(Words age);
    /// The age that the advert is meant for.
    static std::string AudienceOf(const QuibAdvertismentData& data);
    static std::string GetYearsOld(Words age);
    static std::string OpenType(int openType);
    static std::string GetOpenTypeString(int openType);
    static std::string GetAdTypeByID(int id);
    /// What a tap on that app would do.
    static std::string GetActiveType(Words appKey);

    // Each of these answers the first label that applies, in the order of its name.
    static std::string GetLocalDataOrKids();
    static std::string GetDataKidsOffWifi();
    static std::string GetAgeDeafultPicStartUp(Words AdMediaType, Words MediaAge,
                                               bool isDeafultPic);
    static std::string GetTurnDataKidsInternetAge(Advert data);
    static std::string GetByString_TurnDataKidsInternetAge(Advert data, Words age);
    static std::string Get_Left_kidsDeafultYearsAD(Advert data);
};

} // namespace Zandrel::Product
