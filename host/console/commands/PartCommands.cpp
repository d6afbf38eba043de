// Commands on the sample part: its objects, the current object of the editor, the contextual
// menu the annotation browser builds for an object, and the clipping-plane header it asks for.
#include "CommandArguments.h"
#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "ContextMenu.h"
#include "HostSession.h"
#include "MenuTree.h"
#include "ObjectState.h"
#include "ResultCode.h"
#include "TextTable.h"
#include "ZRKCheckHeader.h"
#include "ZRKFrmEditor.h"
#include "ZRKPathElement.h"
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

void Select(CommandContext& context, const std::vector<std::string>& words) {
  const std::string name = JoinWords(words, 0);
  const ZRKSampleAnnotatedPart& part = context.session.Part();
  FindObject(part, name);
  ZRKFrmEditor* editor = ZRKFrmEditor::GetCurrentEditor();
  if (!editor) throw ConsoleError("no editor is open");
  ZRKPathElement* path = part.PathTo(name);
  if (!path) throw ConsoleError("no path to '" + name + "'");
  editor->SetCurrentPath(*path);
  path->Release();
  context.out << "current object: " << name << '\n';
}

void Menu(CommandContext& context, const std::vector<std::string>& words) {
  const std::string name = JoinWords(words, 0);
  const ContextMenu menu(context.session, name);
  context.out << "FillContextualMenu for '" << name << "': " << ResultName(menu.Result()) << '\n';
  PrintMenuTree(menu.Menu(), context.out);
  PrintContributions(menu.Contributions(), context.out);
}

// The header the browser gets for the modes and workshop of the moment: the annotation browser
// asks again whenever they change.
void ClippingHeader(CommandContext& context, const std::vector<std::string>&) {
  const HeaderServicesHandle services = context.session.CreateServices();
  ZRKCheckHeader* created = nullptr;
  const HRESULT result = services->CreateClippingPlaneHeader(&created);
  context.out << "CreateClippingPlaneHeader: " << ResultName(result);
  if (created)
    context.out << ", created " << created->IsA() << ' ' << created->GetID().CastToCharPtr() << '\n';
  else
    context.out << ", none created (the header for these modes is listed already, or cannot be made)\n";
}

}  // namespace

std::vector<ConsoleCommand> PartCommands() {
  return {
      {"objects", "objects", "the objects of the sample part, with their state", "objects", 0, 0, Objects},
      {"select", "select OBJECT", "make OBJECT the editor's current object", "select Rear capture", 1, kAnyWordCount,
       Select},
      {"menu", "menu OBJECT", "the contextual menu of a set, capture, view or annotation, as a tree",
       "menu Front annotations", 1, kAnyWordCount, Menu},
      {"clippingheader", "clippingheader",
       "the clipping-plane header for the current modes and workshop (CreateClippingPlaneHeader)", "clippingheader", 0,
       0, ClippingHeader},
  };
}

}  // namespace zrkframe::host
