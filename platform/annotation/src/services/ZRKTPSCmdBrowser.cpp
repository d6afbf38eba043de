/*
 * Creates a browser command in shared mode, whatever its name, and places its meta-class between
 * ZRKCommand's and those of derived commands.
 */
#include "ZRKTPSCmdBrowser.h"

#include "objects/AnnotationMetaClass.h"

ZRKTPSCmdBrowser::ZRKTPSCmdBrowser(const ZRKString& name) : ZRKCommand(name, ZRKCommandShared) {}

ZRKTPSCmdBrowser::~ZRKTPSCmdBrowser() = default;

ZRKMetaClass* ZRKTPSCmdBrowser::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* ZRKTPSCmdBrowser::MetaObject() {
  return zrkannotation::AnnotationMetaClass("ZRKTPSCmdBrowser", ZRKCommand::MetaObject());
}
