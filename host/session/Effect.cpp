/*
 * Picks out the repositories whose save failed, in the order the effect lists them.
 */
#include "Effect.h"

namespace zrkframe::host {

std::vector<std::string> Effect::Unsaved() const {
  std::vector<std::string> names;
  for (const RepositoryEffect& repository : repositories)
    if (repository.saveFailure) names.push_back(repository.repository.name);
  return names;
}

}  // namespace zrkframe::host
