/*
 * Answers a start with a single failure event, in a later turn of the scope.
 */
#include "platform/kits/AttributionKit.h"

#include "runtime/Scope.h"

namespace plinkwood {

void LocalAttribution::start(Scope& scope, const Options&, OnEvent onEvent)
{
    scope.soon([onEvent] { onEvent("conversionDataFailed", "attribution is not available on this device"); });
}

}
