#include "cli/CommandSession.h"

#include "app/InstallFolder.h"

namespace vimbel::cli {

CommandSession::CommandSession() {
  // Nobody answers "Exit?" here, so its default (No) goes on.
  initSettings(settings, model, ui, InstallEnvironment::ofProcess());
}

}  // namespace vimbel::cli
