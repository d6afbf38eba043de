// Commands on the sample part: its objects, the current object of the editor, the contextual
// menu the annotation browser builds for an object, and the clipping-plane header it asks for.
#include "Actions.h"
#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "HostSession.h"
#include "Lookup.h"
#include "ObjectState.h"
#include "TextTable.h"
#include "ZRKSampleAnnotatedPart.h"

namespace zrkframe::host {

namespace {

void Objects(CommandContext& context, const std::vector<std::string>&) {
  const ZRKSampleAnnotatedPart& part = context.session.Part();
  TextTable table({"object", "kind", "state", "current"});
  for (const auto& [name, kind] : part.Objects()) {
    ZRKBaseUnknown& object = FindObject(part, name);
    table.AddRow({name, kind, ObjectState(object), &object == CurrentObject() ? "yes" : ""});
  }
  table.Print(context.out);
}

void SelectObject(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, Select(context.session, JoinWords(words, 0)));
}

void Menu(CommandContext& context, const std::vector<std::string>& words) {
  Show(context, OpenMenu(context.session, JoinWords(words, 0)));
}

// The header the browser gets for the modes and workshop of the moment: the annotation browser
// asks again whenever they change.
void ClippingHeader(CommandContext& context, const std::vector<std::string>&) {
  Show(context, CreateClippingHeader(context.session));
}

}  // namespace

std::vector<ConsoleCommand> PartCommands() {
  return {
      {"objects", "objects", "the objects of the sample part, with their state", "objects", 0, 0, Objects},
      {"select", "select OBJECT", "make OBJECT the editor's current object", "select Rear capture", 1,
       kAnyWordCount, SelectObject},
      {"menu", "menu OBJECT", "the contextual menu of a set, capture, view or annotation, as a tree",
       "menu Front annotations", 1, kAnyWordCount, Menu},
      {"clippingheader", "clippingheader",
       "the clipping-plane header for the current modes and workshop (CreateClippingPlaneHeader)",
       "clippingheader", 0, 0, ClippingHeader},
  };
}

}  // namespace zrkframe::host
