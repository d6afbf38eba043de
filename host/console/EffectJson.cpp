/*
 * Turns one Effect into a single JSON object for the console's JSON output. EffectJson writes the
 * action and subject first, then keys that depend on the action or on which optional fields are
 * set, and last a block of keys that is there for every action. The small converters above it each
 * build one nested object and are combined through ArrayOf for the lists. The JSON type keeps
 * insertion order, so the order of the assignments is the order a reader sees. The session is used
 * only to turn file paths into the form to be shown.
 */
#include "EffectJson.h"

#include "HostSession.h"
#include "ResultCode.h"

namespace zrkframe::host {

namespace {

using Json = nlohmann::ordered_json;

const char* ActionName(Action action) {
  switch (action) {
    case Action::Click: return "click";
    case Action::Construct: return "construct";
    case Action::ClipCapture: return "clip";
    case Action::BuildToolbar: return "toolbar";
    case Action::Select: return "select";
    case Action::RunMenuEntry: return "menu_entry";
    case Action::OpenMenu: return "menu";
    case Action::CreateClippingHeader: return "clipping_header";
    case Action::SetMode: return "mode";
    case Action::SetRecord: return "record";
    case Action::SelectWorkbench: return "workbench";
    case Action::SelectWorkshop: return "workshop";
    case Action::LoadModule: return "load";
    case Action::UnloadModule: return "unload";
    case Action::SaveUnsaved: return "save";
    case Action::FollowSaves: return "follow";
    case Action::SetSetting: return "set";
    case Action::ResetSettings: return "reset";
    case Action::ImportProfile: return "import";
    case Action::RestoreCopy: return "restore";
  }
  return "";
}

// isCheckHeader is tested first, so a header with both flags set is of kind "check";
// "check_behaviour" is left for a header that has the behaviour without being a check header.
Json StateJson(const HeaderState& state) {
  Json json = {{"text", DescribeState(state)}, {"value", state.value}, {"unavailable", state.unavailable}};
  json["kind"] = state.isCheckHeader ? "check" : state.hasCheckBehaviour ? "check_behaviour" : "command";
  return json;
}

Json HeaderJson(const HeaderSummary& header) {
  return {{"id", header.id}, {"class", header.className}, {"state", StateJson(header.state)}};
}

// Returned by value so that callers can add to it: a repository effect and a save made elsewhere
// both append their own keys after kind and name.
Json RepositoryJson(const RepositoryName& name) {
  return {{"kind", KindName(name.kind)}, {"name", name.name}};
}

// Null means there is no value, which stays distinct from an empty list, written as []. Both
// branches are wrapped in Json because the conditional needs one common type.
Json ValuesJson(const std::optional<std::vector<int>>& values) {
  return values ? Json(*values) : Json(nullptr);
}

Json RepositoryEffectJson(const RepositoryEffect& repository, const HostSession& session) {
  Json keys = Json::array();
  // In each change a null "before" is a key that was unset and a null "now" is a key that was
  // removed.
  for (const KeyChange& change : repository.keys)
    keys.push_back(
        {{"key", change.key}, {"before", ValuesJson(change.before)}, {"now", ValuesJson(change.now)}});
  Json json = RepositoryJson(repository.repository);
  json["file"] = session.ShownPath(repository.filePath);
  json["keys"] = std::move(keys);
  json["saved"] = repository.saved;
  json["save_failure"] = repository.saveFailure ? Json(*repository.saveFailure) : Json(nullptr);
  return json;
}

Json CallJson(const ServicesCall& call) {
  // Starts as an object, so a call without arguments gives {} and not null. If a name came twice,
  // the later value would replace the earlier one.
  Json arguments = Json::object();
  for (const auto& [name, value] : call.arguments) arguments[name] = value;
  return {{"operation", call.operation},
          {"arguments", std::move(arguments)},
          {"set", call.set ? Json(*call.set) : Json(nullptr)},
          {"capture", call.capture ? Json(*call.capture) : Json(nullptr)},
          {"transformation", call.transformation},
          {"path", call.path}};
}

Json ContributionJson(const MenuContribution& contribution) {
  return {{"name", contribution.name}, {"module", contribution.module}};
}

// The menu stays a flat array in the order of the items; nesting is told only by each entry's
// depth. A missing title is null, but a missing contribution leaves its key out.
Json MenuJson(const std::vector<MenuItem>& items) {
  Json json = Json::array();
  for (const MenuItem& item : items) {
    Json entry{{"depth", item.depth},
               {"kind", item.kind},
               {"name", item.name},
               {"title", item.title ? Json(*item.title) : Json(nullptr)},
               {"header_listed", item.headerListed}};
    if (item.contribution) entry["contribution"] = ContributionJson(*item.contribution);
    json.push_back(std::move(entry));
  }
  return json;
}

// The two shapes share no key, so a reader can tell them apart by the presence of "repository",
// which is also what decides here.
Json BindingJson(const HeaderBinding& binding) {
  if (binding.repository) return {{"repository", RepositoryJson(*binding.repository)}, {"key", binding.key}};
  return {{"module", binding.module}, {"command", binding.command}};
}

template <class Item, class Convert>
Json ArrayOf(const std::vector<Item>& items, Convert convert) {
  // An explicit array makes an empty list come out as []; a default Json would be null.
  Json json = Json::array();
  for (const Item& item : items) json.push_back(convert(item));
  return json;
}

}  // namespace

Json EffectJson(const Effect& effect, const HostSession& session) {
  Json json;
  json["action"] = ActionName(effect.action);
  json["subject"] = effect.subject;
  if (!effect.subjectClass.empty()) json["class"] = effect.subjectClass;
  if (effect.constructed) json["constructed"] = HeaderJson(*effect.constructed);
  if (effect.binding) json["binding"] = BindingJson(*effect.binding);
  if (effect.result) json["result"] = ResultName(*effect.result);
  // The action decides whether the key is there, not the optional: a click that started nothing
  // says null, and other actions have no such key.
  if (effect.action == Action::Click || effect.action == Action::RunMenuEntry)
    json["command_started"] = effect.commandStarted ? Json(*effect.commandStarted) : Json(nullptr);
  if (effect.contribution) json["contribution"] = ContributionJson(*effect.contribution);
  if (effect.madeCurrent) json["current_object"] = *effect.madeCurrent;
  if (!effect.notes.empty()) json["notes"] = effect.notes;
  if (effect.keptAside) json["kept_aside"] = session.ShownPath(*effect.keptAside);
  // Menu and toolbar also go by the action, so an empty one is still written, as [].
  if (effect.action == Action::OpenMenu) json["menu"] = MenuJson(effect.menu);
  if (effect.action == Action::BuildToolbar) json["toolbar"] = ArrayOf(effect.toolbar, HeaderJson);
  if (effect.modes)
    json["modes"] = {{"review", effect.modes->review},
                     {"navaddin", effect.modes->navAddin},
                     {"refinement", effect.modes->refinement}};
  if (effect.action == Action::LoadModule) {
    json["module_path"] = effect.modulePath;
    json["already_loaded"] = effect.alreadyLoaded;
  }
  // From here on the keys are written whatever the action was, with empty lists and zero counts
  // included, so scripts need not test for them.
  json["modules_loaded"] = effect.modulesLoaded;
  json["saved_elsewhere"] = ArrayOf(effect.savedElsewhere, [&](const SavedElsewhere& saved) {
    Json file = RepositoryJson(saved.repository);
    file["file"] = session.ShownPath(saved.filePath);
    return file;
  });
  json["repositories"] = ArrayOf(effect.repositories, [&](const RepositoryEffect& repository) {
    return RepositoryEffectJson(repository, session);
  });
  json["services_calls"] = ArrayOf(effect.servicesCalls, CallJson);
  json["clipping_planes_removed"] = effect.clippingPlanesRemoved;
  json["navigation_addin"] = {{"made_available", effect.navAddinMadeAvailable},
                              {"made_unavailable", effect.navAddinMadeUnavailable}};
  json["headers_listed"] = ArrayOf(effect.headersListed, HeaderJson);
  json["headers_gone"] = effect.headersGone;
  json["headers_changed"] = ArrayOf(effect.headersChanged, [](const HeaderChange& change) {
    return Json{{"id", change.id}, {"before", StateJson(change.before)}, {"now", StateJson(change.now)}};
  });
  json["log"] = ArrayOf(effect.log, [](const LogLine& line) {
    return Json{{"kind", line.abend ? "abend" : "error"}, {"message", line.message}};
  });
  return json;
}

}  // namespace zrkframe::host
