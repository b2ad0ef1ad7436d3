/*
 * Resets the state of a turn, notes its first two pipes and looks up their reaction. The first
 * pipe picks the row and the second the column, so order matters: 0 then 1 gives `kSingSongs`, 1
 * then 0 gives `kLightning`.
 */
#include "game/feedlab/legacy/lab/manage.h"

#include "game/hub/legacy/welcome_behaviour.h"

namespace Vodevez3::PipeLab {

void Manage::InitParameter() {
    _pipeCounts = playTimes = pipeId = buttonClick = 0;
    _firstPipeId = _secondPipeId = kNoPipe;
    isRobotCanPlay = isCanClickButton = true;
    CanPlayAnimator = AnimatorFinish = false;
    timeInterval = 1000;
    MainScene::WelcomeBehaviour::isFirstEnterScene = false;
}

void Manage::ChoosePipe(int id) {
    ++_pipeCounts;
    if (_pipeCounts == 1) _firstPipeId = id;
    if (_pipeCounts == 2) _secondPipeId = id;
}

const IndexEvents& IndexEvents::Instance() {
    static const IndexEvents table;
    return table;
}

std::optional<int> IndexEvents::SerchIndex(int row, int column) const {
    // Also turns away `kNoPipe`, so a turn with fewer than two pipes has no reaction.
    if (!IsPipe(row) || !IsPipe(column)) return std::nullopt;
    return _index[row][column];
}

} // namespace Vodevez3::PipeLab
