// Commands on the frame's headers: listing them, building the toolbar, clicking, and handing the
// clipping-plane header a capture's path.
#include "CommandArguments.h"
#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "ZRKContextMenuContribution.h"
#include "ConsoleError.h"
#include "EffectProbe.h"
#include "HeaderDescription.h"
#include "HostSession.h"
#include "ResultCode.h"
#include "TextTable.h"
#include "ZRKCmdRep.h"
#include "ZRKCommand.h"
#include "ZRKFrame.h"
#include "ZRKPathElement.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKTPSClippingPlaneHeader.h"

namespace zrkframe::host {

namespace {

// headers [ID]
void Headers(CommandContext& context, const std::vector<std::string>& words) {
  if (words.empty()) return PrintHeaderTable(context.session.Frame(), context.out);
  PrintHeader(FindListedHeader(words[0]), context.out);
}

void Toolbar(CommandContext& context, const std::vector<std::string>&) {
  const EffectProbe probe(context.session);
  const std::vector<ZRKCmdRep*> buttons = context.session.Frame().BuildToolbar();
  context.out << "toolbar: " << buttons.size() << " buttons\n";
  TextTable table({"button", "class", "state"});
  for (const ZRKCmdRep* button : buttons) {
    ZRKCommandHeader* header = button->GetHeader();
    if (header) table.AddRow({header->GetID().str(), header->IsA(), DescribeState(*header)});
  }
  table.Print(context.out);
  probe.Report(context.out);
}

// The entry of a contextual-menu contribution runs on the object whose menu was filled last.
void ReportContribution(const ZRKCommandHeader& header, std::ostream& out) {
  if (!ZRKContextMenuExtension::MenuObject()) return;
  for (const ZRKContextMenuExtension::Contribution& contribution : ZRKContextMenuExtension::All())
    if (contribution.headerId == header.GetID().str())
      out << "  contribution " << contribution.name << " of "
          << (contribution.module.empty() ? std::string("the host") : "module " + contribution.module) << '\n';
}

void Click(CommandContext& context, const std::vector<std::string>& words) {
  ZRKCommandHeader& header = FindListedHeader(words[0]);
  context.out << "click " << header.GetID().str() << " (" << header.IsA() << ")\n";
  ReportContribution(header, context.out);
  const EffectProbe probe(context.session);
  const ZRKCommand* command = context.session.Frame().Click(&header);
  if (command) {
    context.out << "  command started: " << command->GetName().str() << '\n';
  } else {
    context.out << "  no command started\n";
  }
  probe.Report(context.out);
}

// clip ID OBJECT: what the browser does when a capture becomes current.
void Clip(CommandContext& context, const std::vector<std::string>& words) {
  ZRKCommandHeader& listed = FindListedHeader(words[0]);
  ZRKTPSClippingPlaneHeader* header = ZRKSysDynamicCast<ZRKTPSClippingPlaneHeader>(&listed);
  if (!header) throw ConsoleError("header '" + words[0] + "' is not a ZRKTPSClippingPlaneHeader");
  const std::string name = JoinWords(words, 1);
  FindObject(context.session.Part(), name);
  ZRKPathElement* path = context.session.Part().PathTo(name);
  if (!path) throw ConsoleError("no path to '" + name + "'");
  const EffectProbe probe(context.session);
  const HRESULT result = header->ApplyClippingPlaneToCapture(path);
  path->Release();
  context.out << "ApplyClippingPlaneToCapture(" << name << "): " << ResultName(result) << '\n';
  probe.Report(context.out);
}

}  // namespace

std::vector<ConsoleCommand> HeaderCommands() {
  return {
      {"headers", "headers [ID]", "the header list as a table, or the header listed under ID in full", "headers", 0, 1,
       Headers, HeaderTableLegend()},
      {"toolbar", "toolbar", "build the toolbar buttons (CreateToolbarRep) and show them", "toolbar", 0, 0, Toolbar},
      {"click", "click ID", "click the header listed under ID and tell what it did", "click ZRKTPSCmdHideAllHdr", 1, 1,
       Click},
      {"clip", "clip ID OBJECT", "hand the path of OBJECT to the clipping-plane header ID",
       "clip TPSClippingPlane Front capture", 2, kAnyWordCount, Clip},
  };
}

}  // namespace zrkframe::host
