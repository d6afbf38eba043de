/*
 * Runs the module's one-shot commands and finds the objects they act on. Execute asks for the
 * command's destruction and then calls the derived Run, which takes its targets from the current
 * editor's path or from the attached document and prints the outcome through Say. The document is
 * one borrowed pointer shared by the whole module; until ZRKDfcBaseAttachDocument sets it,
 * DocumentObjects returns an empty list.
 */
#include "DfcBaseCommand.h"

#include "ZRKDfcBaseDocument.h"

#include "ZRKFrmEditor.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKPathElement.h"
#include "ZRKSampleAnnotatedPart.h"

#include <iostream>

namespace zrkdfcbase {

namespace {

const ZRKSampleAnnotatedPart* attachedDocument = nullptr;

}  // namespace

DfcBaseCommand::DfcBaseCommand(const char* name) : ZRKCommand(name, ZRKCommandOneShot) {}

DfcBaseCommand::~DfcBaseCommand() = default;

void DfcBaseCommand::Execute() {
  RequestDelayedDestruction();
  Run();
}

void DfcBaseCommand::Say(const std::string& what) const {
  std::cout << "  " << GetName().str() << ": " << what << std::endl;
}

ZRKBaseUnknown* CurrentElementAnswering(const IID& iid) {
  const ZRKFrmEditor* editor = ZRKFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  const ZRKPathElement& path = editor->GetCurrentPath();
  for (int index = path.GetSize() - 1; index >= 0; --index) {
    ZRKBaseUnknown* element = path[index];
    void* answer = nullptr;
    if (element && SUCCEEDED(element->QueryInterface(iid, &answer)) && answer) {
      // A successful QueryInterface hands out a counted reference. Only the fact that the element
      // answers matters here, so that reference is given back at once and the path goes on holding
      // the element.
      static_cast<IUnknown*>(answer)->Release();
      return element;
    }
  }
  return nullptr;
}

std::vector<ZRKBaseUnknown*> DocumentObjects(const char* kind) {
  std::vector<ZRKBaseUnknown*> objects;
  if (!attachedDocument) return objects;
  for (const auto& [name, objectKind] : attachedDocument->Objects()) {
    // Find is asked only for names of the wanted kind, and a name it cannot resolve is left out,
    // so callers never meet a null entry.
    ZRKBaseUnknown* object = objectKind == kind ? attachedDocument->Find(name) : nullptr;
    if (object) objects.push_back(object);
  }
  return objects;
}

const ZRKSampleAnnotatedPart* Document() { return attachedDocument; }

std::string SetName(ZRKBaseUnknown* set) {
  const ZRKIGWMSet_var handle(set);
  return handle ? "'" + handle->GetSetName().str() + "'" : "(no set)";
}

std::string CaptureName(ZRKBaseUnknown* capture) {
  const ZRKIGWMCapture_var handle(capture);
  return handle ? "'" + handle->GetCaptureName().str() + "'" : "(no capture)";
}

}  // namespace zrkdfcbase

extern "C" void ZRKDfcBaseAttachDocument(const ZRKSampleAnnotatedPart* part) {
  zrkdfcbase::attachedDocument = part;
}
