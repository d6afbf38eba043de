/*
 * Toggles one integer key through GSettings on a keyfile backend and counts the handlers that
 * answer. The constructor takes the shared compiled schemas, writes the keyfile, creates the
 * backend and the settings object, and connects the handlers last; the first failure ends it, with
 * the reason in problem_. A click writes the key, the settings object emits its change signal, and
 * OnChanged refreshes the widget's value and the peer's count. Click needs a peer whose Problem()
 * is empty, since a failed one has no widgets.
 */
#include "GSettingsPeer.h"

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include "TemporaryFolder.h"

#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zrkbench {

namespace {

constexpr const char* kSchemaPath = "/org/zrktolvane/bench/";
constexpr const char* kGroup = "bench";
// The widget counts a peer can be made with: one schema is written for each, and the constructor
// looks one up by exact count, so 50 ends in "no schema of 50 keys".
constexpr int kSchemaSizes[] = {1, 100, 10000};

std::string KeyOf(int index) { return "key-" + std::to_string(index); }
std::string SchemaIdOf(int keys) { return "org.zrktolvane.bench.keys" + std::to_string(keys); }

// A temporary folder holding the compiled schemas, for the life of the program.
class CompiledSchemas {
 public:
  CompiledSchemas() : folder_(scratch_.Path()) {
    if (folder_.empty()) {
      problem_ = scratch_.Failure();
      return;
    }
    if (!WriteSchemas() || !Compile()) return;
    GError* error = nullptr;
    source_ = g_settings_schema_source_new_from_directory(folder_.c_str(), nullptr, TRUE, &error);
    if (source_ == nullptr) {
      problem_ = std::string("cannot load the compiled schemas: ") + (error ? error->message : "?");
      g_clear_error(&error);
    }
  }
  ~CompiledSchemas() {
    if (source_ != nullptr) g_settings_schema_source_unref(source_);
  }

  const std::string& Problem() const { return problem_; }
  // Null when there is no schema of that many keys; the caller unrefs it.
  GSettingsSchema* Schema(int keys) const {
    return source_ ? g_settings_schema_source_lookup(source_, SchemaIdOf(keys).c_str(), FALSE) : nullptr;
  }

 private:
  bool WriteSchemas() {
    std::ofstream out(folder_ + "/org.zrktolvane.bench.gschema.xml");
    out << "<schemalist>\n";
    for (const int keys : kSchemaSizes) {
      // Without a path attribute the schema is relocatable, so the settings object has to be given
      // kSchemaPath when it is created.
      out << "  <schema id=\"" << SchemaIdOf(keys) << "\">\n";
      for (int index = 0; index < keys; ++index)
        out << "    <key name=\"" << KeyOf(index) << "\" type=\"i\"><default>0</default></key>\n";
      out << "  </schema>\n";
    }
    out << "</schemalist>\n";
    // Closing flushes the stream, so the test below also catches late write errors, and the
    // compiler started next reads a complete file.
    out.close();
    if (!out) problem_ = "cannot write the schema";
    return static_cast<bool>(out);
  }

  bool Compile() {
    std::string target = "--targetdir=" + folder_;
    char program[] = ZRK_GLIB_COMPILE_SCHEMAS;
    char strict[] = "--strict";
    char* argv[] = {program, strict, target.data(), folder_.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    if (::posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      problem_ = std::string("cannot compile the schemas with ") + program;
      return false;
    }
    return true;
  }

  // Declared first because folder_ is initialised from it; it is also destroyed last, after the
  // schema source is released.
  zrksupport::TemporaryFolder scratch_{"zrkbench-schemas"};
  std::string folder_;
  std::string problem_;
  GSettingsSchemaSource* source_ = nullptr;
};

const CompiledSchemas& Schemas() {
  static const CompiledSchemas schemas;
  return schemas;
}

bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // close comes first in the expression so that the descriptor is released even when fsync failed.
  return ::close(fd) == 0 && synced;
}

}  // namespace

struct GSettingsPeer::Widget {
  GSettingsPeer* peer;
  std::string key;
  int value = 0;
};

struct GSettingsPeer::Handles {
  GSettingsBackend* backend = nullptr;
  GSettings* settings = nullptr;

  ~Handles() {
    if (settings != nullptr) g_object_unref(settings);
    if (backend != nullptr) g_object_unref(backend);
  }
};

void GSettingsPeer::OnChanged(void* settings, const char* /*key*/, void* data) {
  auto* widget = static_cast<Widget*>(data);
  widget->value = g_settings_get_int(static_cast<GSettings*>(settings), widget->key.c_str());
  ++widget->peer->notified_;
}

GSettingsPeer::GSettingsPeer(const std::string& dataFolder, int widgets, Signal signal)
    : filePath_(dataFolder + "/bench.keyfile"), folder_(dataFolder), handles_(std::make_unique<Handles>()) {
  const CompiledSchemas& schemas = Schemas();
  if (!schemas.Problem().empty()) {
    problem_ = schemas.Problem();
    return;
  }
  GSettingsSchema* schema = schemas.Schema(widgets);
  if (schema == nullptr) {
    problem_ = "no schema of " + std::to_string(widgets) + " keys";
    return;
  }
  // Every key is stored before any widget listens, as on the frame's side.
  std::ofstream file(filePath_);
  file << '[' << kGroup << "]\n";
  for (int index = 0; index < widgets; ++index) file << KeyOf(index) << '=' << index % 2 << '\n';
  file.close();
  if (!file) {
    g_settings_schema_unref(schema);
    problem_ = "cannot write " + filePath_;
    return;
  }
  handles_->backend = g_keyfile_settings_backend_new(filePath_.c_str(), kSchemaPath, kGroup);
  handles_->settings = g_settings_new_full(schema, handles_->backend, kSchemaPath);
  g_settings_schema_unref(schema);
  for (int index = 0; index < widgets; ++index) {
    // Each widget has its own heap object, so the pointer given to the signal stays valid when the
    // vector grows.
    auto widget = std::make_unique<Widget>(Widget{this, KeyOf(index)});
    widget->value = g_settings_get_int(handles_->settings, widget->key.c_str());
    const std::string detailed =
        signal == Signal::PerKey ? "changed::" + widget->key : std::string("changed");
    g_signal_connect(handles_->settings, detailed.c_str(), G_CALLBACK(OnChanged), widget.get());
    widgets_.push_back(std::move(widget));
  }
}

GSettingsPeer::~GSettingsPeer() {
  // The settings object goes first, while the widgets its handlers point to still exist; left to
  // member order, widgets_ would be destroyed before handles_.
  handles_.reset();
  Drain();
}

bool GSettingsPeer::Click(bool syncFolder) {
  Widget& clicked = *widgets_.front();
  const int value = clicked.value ? 0 : 1;
  if (!g_settings_set_int(handles_->settings, clicked.key.c_str(), value)) return false;
  const bool synced = !syncFolder || SyncFolder(folder_);
  // Only OnChanged updates clicked.value, so this comparison shows that the handler ran during the
  // write: from 0, the click stores 1 and the handler must have read 1 back.
  return synced && clicked.value == value;
}

void GSettingsPeer::Drain() {
  // FALSE keeps each iteration from blocking; the loop ends once nothing is ready.
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

}  // namespace zrkbench
