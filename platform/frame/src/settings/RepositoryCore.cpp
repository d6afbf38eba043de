#include "settings/RepositoryCore.h"

#include "ZRKSysLog.h"
#include "settings/store/RepositoryName.h"

namespace zrkframe {

std::string RepositoryFilePath(const std::string& folder, const std::string& name) {
  return folder + "/" + name + ".zrkset";
}

std::string DescribeRepositoryName(const std::string& name) {
  constexpr std::size_t kShown = 64;
  if (name.size() <= kShown) return QuoteSettingKey(name);
  return QuoteSettingKey(name.substr(0, kShown)) + "... (" + std::to_string(name.size()) + " bytes)";
}

void LogRepositoryError(const char* className, const std::string& message) {
  ZRKSysLogError((std::string(className) + ": " + message + "\n").c_str());
}

RepositoryCore::RepositoryCore(ZRKString name, std::string folder, const char* className,
                               std::unique_ptr<SettingsStore> store)
    : name_(std::move(name)), folder_(std::move(folder)), className_(className), store_(std::move(store)) {}

void RepositoryCore::Attach(ZRKEventSubscriber* repository, ZRKCallbackEvent modified) {
  repository_ = repository;
  modified_ = modified;
}

void RepositoryCore::RaiseModified() { repository_->DispatchCallbacks(modified_, nullptr); }

int RepositoryCore::Read(const char* key, int* values, int count) const {
  if (key == nullptr) return 0;
  return store_->Read(key, values, count);
}

HRESULT RepositoryCore::Write(const char* key, const int* values, int count) {
  if (key == nullptr || count < 0 || (values == nullptr && count > 0)) return E_INVALIDARG;
  store_->Write(key, values, count);
  RaiseModified();
  return S_OK;
}

HRESULT RepositoryCore::Remove(const char* key) {
  if (key == nullptr) return E_INVALIDARG;
  store_->Remove(key);
  RaiseModified();
  return S_OK;
}

HRESULT RepositoryCore::Save(const char* fileName) {
  if (fileName != nullptr && name_ != fileName) {
    if (!IsValidRepositoryName(fileName)) {
      LogRepositoryError(className_, "cannot save " + name_.str() + " under the invalid name " +
                                         DescribeRepositoryName(fileName));
      return E_INVALIDARG;
    }
    return store_->SaveCopy(RepositoryFilePath(folder_, fileName)) ? S_OK : E_FAIL;
  }
  const SettingsStore::SaveResult result = store_->Save();
  if (!result.saved) return E_FAIL;
  if (result.valuesChanged) RaiseModified();
  return S_OK;
}

HRESULT RepositoryCore::Commit() {
  store_->Commit();
  return S_OK;
}

HRESULT RepositoryCore::Rollback() {
  store_->Rollback();
  RaiseModified();
  return S_OK;
}

std::vector<std::pair<std::string, std::vector<int>>> RepositoryCore::Entries() const {
  const SettingValues& values = store_->Values();
  return {values.begin(), values.end()};
}

}  // namespace zrkframe
