/*
 * Creates the container, lets the services and then the contributions fill it, and keeps the
 * services' answer without throwing on a failure code.
 */
#include "ContextMenu.h"

#include "HostSession.h"
#include "Lookup.h"
#include "SessionError.h"
#include "ZRKCmdContainer.h"

namespace zrkframe::host {

namespace {

// The browser's contextual menus are not kept between two right clicks.
constexpr int kMenuPersistence = 2;

}  // namespace

ContextMenu::ContextMenu(HostSession& session, const std::string& objectName)
    : menu_(nullptr), result_(E_FAIL) {
  // Looked up, like the services, before the container exists: the destructor that releases it
  // does not run when a constructor throws.
  ZRKBaseUnknown& object = FindObject(session.Part(), objectName);
  const HeaderServicesHandle services = session.CreateServices();
  menu_ = new ZRKCmdContainer("ContextMenu", kMenuPersistence);
  if (!menu_) throw SessionError("cannot create the contextual menu");
  result_ = services->FillContextualMenu(menu_, ZRKBaseUnknown_var(&object));
  contributions_ = ZRKContextMenuExtension::Fill(menu_, &object);
}

ContextMenu::~ContextMenu() { menu_->Release(); }

}  // namespace zrkframe::host
