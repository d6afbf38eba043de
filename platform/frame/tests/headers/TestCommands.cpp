/*
 * Turns each creation, cancellation and destruction of a command into counts in the shared
 * commandRecord and runs the hooks a test has set. A static dictionary entry lets headers find the
 * command by name. The constructor also stores the arguments current at that moment as text, since
 * a test can only look at them after the start.
 */
#include "TestCommands.h"

#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBoxingOfZRKString.h"
#include "ZRKBoxingOfint.h"
#include "ZRKDictionary.h"

namespace zrktest {

namespace {

// Tries int first, then string; a value that unboxes as neither becomes "?".
std::string AsText(ZRKBaseUnknown* value) {
  int number = 0;
  if (SUCCEEDED(ZRKBoxingOfint::Unbox(value, number))) return std::to_string(number);
  ZRKString text;
  if (SUCCEEDED(ZRKBoxingOfZRKString::Unbox(value, text))) return text.str();
  return "?";
}

ZRKCommand* CreateRecordingCommand() { return new RecordingCommand; }

ZRKFillDictionary recordingCommandEntry(kRecordingCommand, CreateRecordingCommand);

}  // namespace

ArgumentList CurrentArguments() {
  ArgumentList list;
  ZRKAfrCommandHeaderArgs* arguments = ZRKAfrGetArguments();
  if (!arguments) return list;
  ZRKAfrCommandHeaderArgsIterator* iterator = arguments->CreateIterator();
  // The walk ends at the first failed result, so an empty set gives an empty list.
  for (HRESULT more = iterator->First(); SUCCEEDED(more); more = iterator->Next())
    list.emplace_back(iterator->GetID().str(), AsText(iterator->GetValue()));
  iterator->Release();
  return list;
}

RecordingCommand::RecordingCommand() : ZRKCommand(kRecordingCommand, ZRKCommandShared) {
  ++commandRecord.created;
  commandRecord.hadArguments = ZRKAfrGetArguments() != nullptr;
  commandRecord.argumentSet = ZRKAfrGetArguments();
  commandRecord.arguments = CurrentArguments();
  if (onCommandCreated) onCommandCreated(this);
}

void RecordingCommand::Cancel() { ++commandRecord.cancelled; }

RecordingCommand::~RecordingCommand() {
  if (onCommandDestroyed) onCommandDestroyed(this);
  ++commandRecord.destroyed;
}

}  // namespace zrktest
