#include "help/help_engine.h"

namespace vardelume {

HelpEngine::~HelpEngine() = default;

} // namespace vardelume
