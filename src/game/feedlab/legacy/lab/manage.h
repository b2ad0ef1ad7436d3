/// The older magic lab, in which pipe buttons and a machine fill the beaker: the state of its turn,
/// its table of reactions, and the names by which its parts find one another.
#pragma once

#include <optional>

namespace Vodevez3::PipeLab {

inline constexpr int kPipeCount = 3;
inline constexpr int kNoPipe = -1;

constexpr bool IsPipe(int id) { return id >= 0 && id < kPipeCount; }

/// It lasts for the whole run; `SceneInit` resets it for each visit.
struct Manage {
    /// Starts a new turn.
    static void InitParameter();
    /// Notes the turn's first or second pipe. A further one is only counted.
    static void ChoosePipe(int id);

    static inline int _pipeCounts = 0;
    static inline int _firstPipeId = kNoPipe;
    static inline int _secondPipeId = kNoPipe;
    static inline int playTimes = 0; ///< Runs of the machine in this turn.
    /// The machine runs or a prompt plays, so a tap on the machine does nothing.
    static inline bool isRobotCanPlay = true;
    static inline float timeInterval = 0;       ///< When the last press was accepted.
    static inline bool CanPlayAnimator = false; ///< A second colour waits for the machine.
    static inline bool AnimatorFinish = false;  ///< The machine's run is over.
    static inline int pipeId = kNoPipe;
    static inline int buttonClick = 0;
    static inline bool isCanClickButton = true;
};

/// The beaker sprays those below `kSingSongs` at Pello; the others he drinks.
enum ReactionId : int {
    kBoom = 1,
    kEscape,
    kEscapeIntoHappy,
    kStorm,
    kLightning,
    kSingSongs,
    kGenerateFlower,
    kBlackPello,
    kChange
};

class IndexEvents {
public:
    static const IndexEvents& Instance();

    /// The reaction to a first and a second pipe; nothing unless both are pipes.
    std::optional<int> SerchIndex(int row, int column) const;
    std::optional<int> ReactionOfThisTurn() const {
        return SerchIndex(Manage::_firstPipeId, Manage::_secondPipeId);
    }

private:
    int _index[kPipeCount][kPipeCount] = {
        {kBoom, kSingSongs, kBlackPello},
        {kLightning, kEscapeIntoHappy, kEscape},
        {kStorm, kChange, kGenerateFlower},
    };
};

/// Entries of the `ObjectList`.
namespace GameName {
inline constexpr const char* MainUI = "Canvas";
inline constexpr const char* Pello = "佩洛";
inline constexpr const char* LabCup = "实验杯";
inline constexpr const char* OpenRobot = "开启机器";
inline constexpr const char* Robot = "机器";
inline constexpr const char* Liquid = "液体";
inline constexpr const char* RobotWater = "水";
inline constexpr const char* LabCupWater = "vorm_dj_shaobei_water";
inline constexpr const char* Smoke = "冒烟";
} // namespace GameName

/// States of the props.
namespace AnimatorName {
inline constexpr const char* Afraid = "害怕";
inline constexpr const char* Drink = "喝下";
inline constexpr const char* Open = "开启";
inline constexpr const char* OrangeParticle = "橙色特效";
inline constexpr const char* BlueParticle = "蓝色特效";
inline constexpr const char* PinkParticle = "粉红色特效";
inline constexpr const char* Shake = "抖动";
inline constexpr const char* Default = "default";
inline constexpr const char* PenShe = "喷射";
} // namespace AnimatorName

/// Pello's states.
namespace StringName {
inline constexpr const char* Idle = "idle";
inline constexpr const char* LookAt = "LookAt";
inline constexpr const char* GrayFace = "GrayFace";
inline constexpr const char* Escape = "Escape";
inline constexpr const char* EscapeIntoHappy = "EscapeIntoHappy";
inline constexpr const char* SingSongs = "SingSongs";
inline constexpr const char* GeneraterFlower = "GeneraterFlower";
inline constexpr const char* BlackPello = "BlackPello";
inline constexpr const char* ChangeBody = "ChangeBody";
inline constexpr const char* Storm = "Storm";
inline constexpr const char* ShanDian = "Linghting";
inline constexpr const char* DrinkAction = "DrinkAction";
inline constexpr const char* OpenMachine = "开启机器";
inline constexpr const char* OpenMachineAgain = "开启机器 0";
inline constexpr const char* Boom = "Boom";
inline constexpr const char* Change = "Change";
inline constexpr const char* PlayAgain = "PlayAgain";
} // namespace StringName

} // namespace Vodevez3::PipeLab
