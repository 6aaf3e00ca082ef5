// The hooks through which a network add-on would start and end a network game. The add-on is not
// part of this game: hosting, joining and disconnecting do nothing, and the network screens that
// call them open only where the add-on is installed.
#include "match/PlimArvex.h"

namespace arvex {

void PlimArvex::HostGame() {}
void PlimArvex::JoinGame(const std::string& /*address*/) {}
void PlimArvex::DisconnectFromGame() {}

}  // namespace arvex
