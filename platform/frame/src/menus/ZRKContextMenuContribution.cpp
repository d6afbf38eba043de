#include "ZRKContextMenuContribution.h"

#include "ZRKBaseUnknown.h"
#include "ZRKCmdContainer.h"
#include "ZRKCmdSeparator.h"
#include "ZRKCmdStarter.h"
#include "ZRKCommandHeader.h"
#include "ZRKMsgCatalog.h"
#include "ZRKSysLog.h"
#include "menus/ContributionRegistry.h"
#include "menus/MenuContext.h"
#include "workbenches/WorkbenchRegistry.h"

#include <algorithm>

namespace {

using Contribution = ZRKContextMenuExtension::Contribution;

// The contextual menus are not kept between two right clicks.
constexpr int kMenuPersistence = 2;
constexpr const char* kSeparatorName = "ZRKContributionsSep";

// Never destroyed: modules contribute from static initialisers until the very end.
std::vector<Contribution>& Contributions() {
  static auto* contributions = new std::vector<Contribution>;
  return *contributions;
}

bool Answers(ZRKBaseUnknown* object, const IID& interfaceId) {
  void* answer = nullptr;
  if (FAILED(object->QueryInterface(interfaceId, &answer)) || !answer) return false;
  static_cast<IUnknown*>(answer)->Release();
  return true;
}

bool EndsWithSeparator(const ZRKCmdContainer& menu) {
  const ZRKCmdAccess* last = menu.GetChild();
  while (last && last->GetNext()) last = last->GetNext();
  return last && last->IsAKindOf("ZRKCmdSeparator");
}

}  // namespace

namespace zrkframe {

void WithdrawContributions(const std::string& module) {
  auto& contributions = Contributions();
  contributions.erase(
      std::remove_if(contributions.begin(), contributions.end(),
                     [&](const Contribution& contribution) { return contribution.module == module; }),
      contributions.end());
}

}  // namespace zrkframe

ZRKContextMenuContribution::ZRKContextMenuContribution(const char* name, const IID& objectInterface,
                                                       const char* headerId, int order) {
  const std::string& module = zrkframe::ExtensionsLoadingModule();
  if (!name || !*name || !headerId || !*headerId) {
    ZRKSysLogError(("ZRKContextMenuContribution: refused a contribution of " +
                    (module.empty() ? std::string("the program") : "module \"" + module + "\"") +
                    ": no name or no header ID")
                       .c_str());
    return;
  }
  Contributions().push_back({name, module, headerId, objectInterface, order});
}

std::vector<Contribution> ZRKContextMenuExtension::All() { return Contributions(); }

std::vector<Contribution> ZRKContextMenuExtension::Fill(ZRKCmdContainer* menu, ZRKBaseUnknown* object) {
  if (!menu || !object) return {};
  zrkframe::KeepMenuObject(object);
  std::vector<Contribution> applying;
  for (const Contribution& contribution : Contributions())
    if (Answers(object, contribution.objectInterface) &&
        ZRKCommandHeader::GetHeaderFromList(contribution.headerId.c_str(), 0))
      applying.push_back(contribution);
  std::stable_sort(applying.begin(), applying.end(),
                   [](const Contribution& a, const Contribution& b) { return a.order < b.order; });
  if (applying.empty()) return {};
  if (!EndsWithSeparator(*menu)) {
    if (auto* separator = new ZRKCmdSeparator(kSeparatorName, kMenuPersistence))
      menu->AddChild(separator, nullptr);
  }
  std::vector<Contribution> appended;
  for (const Contribution& contribution : applying) {
    auto* starter = new ZRKCmdStarter(contribution.headerId.c_str(), kMenuPersistence);
    if (!starter) continue;
    // The entry reads as the header's title in its own catalogue, "<ID>.Title".
    ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(contribution.headerId.c_str(), 0);
    ZRKUnicodeString title;
    if (ZRKMsgCatalog::FindMessage(header->GetResourceFile(0), (contribution.headerId + ".Title").c_str(),
                                   title))
      starter->SetTitle(title, 0);
    menu->AddChild(starter, nullptr);
    appended.push_back(contribution);
  }
  return appended;
}

ZRKBaseUnknown* ZRKContextMenuExtension::MenuObject() { return zrkframe::CurrentMenuObject(); }
