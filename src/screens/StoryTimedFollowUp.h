#pragma once
// The game-over and congratulations screens go on by themselves after a delay of simulation steps
// (the synchronized queue, so a pause holds them); they take no input.
#include "screens/PlimStoryModeScreen.h"

namespace arvex {

void QueueGoToNextScreen(PlimStoryModeScreen& screen, float delayBeforeLoadingNextScreen);

}  // namespace arvex
