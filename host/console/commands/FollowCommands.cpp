// Commands about what other processes save to the settings folder.
#include "Actions.h"
#include "CommandArguments.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "HeaderDescription.h"
#include "HostSession.h"
#include "Lookup.h"

#include "ZRKCommandHeader.h"

namespace zrkframe::host {

namespace {

// wait SECONDS [ID]: with ID, only until that header's state has changed, and an error when it
// has not by then, so that a script goes on as soon as what it waits for has come.
void Wait(CommandContext& context, const std::vector<std::string>& words) {
  const std::chrono::milliseconds duration = ParseSeconds(words[0]);
  const auto show = [&](const Effect& effect) { Show(context, effect); };
  if (words.size() == 1) {
    FollowFor(context.session, duration, show);
    return;
  }
  ZRKCommandHeader& header = FindListedHeader(words[1]);
  const std::string before = DescribeState(header);
  const auto changed = [&] { return DescribeState(FindListedHeader(words[1])) != before; };
  if (!FollowFor(context.session, duration, show, changed))
    throw ConsoleError("header " + words[1] + " is still " + before + " after " + words[0] + " seconds");
}

}  // namespace

std::vector<ConsoleCommand> FollowCommands() {
  return {
      {"wait", "wait SECONDS [ID]",
       "show what other processes save for SECONDS, or until the state of header ID changes", "wait 0.5", 1,
       2, Wait,
       "SECONDS is a number from 0 to 86400 with at most 3 decimals; 0 shows what has come already.\n"
       "With ID, it goes on as soon as that header's state has changed, and fails when it has not.\n"
       "At the prompt and on piped input the same shows at once, without waiting.\n"},
  };
}

}  // namespace zrkframe::host
