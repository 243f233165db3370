/*
 * Reads scene files on a worker thread or on a later turn of the event loop, then puts the result
 * on show in a display object. Each read that succeeds goes through the preparer, if one is set,
 * and what that returns decides when the completion runs. Loader numbers its requests, so a
 * completion that arrives after a newer load, an unload or the loader's destruction is ignored.
 */
#include "platform/content/scene_files.h"

#include "platform/debug.h"

namespace lullabo {
namespace {
// Without a handover, `done` runs at once, within this call.
void complete(const ArtPreparer::Handover& handover, std::function<void()> done) {
  if (handover) handover(std::move(done));
  else done();
}
}  // namespace

SceneFiles::SceneFiles(EventLoop& loop, std::string root_dir, Mode mode, FontSource fonts)
    : loop_(loop), reader_(std::move(root_dir), std::move(fonts)), mode_(mode) {}

// `workers_` is declared last and so destroyed first, while the reader its jobs use still exists.
SceneFiles::~SceneFiles() = default;

void SceneFiles::read_async(const std::string& path, Done done, SceneStaging staging) {
  if (mode_ == Mode::kNextTurn) {
    loop_.post([this, path, done = std::move(done), staging = std::move(staging)] {
      const SceneFileResult result = reader_.read(path);
      ArtPreparer::Handover handover;
      if (preparer_ && result.file) handover = preparer_->prepare(result.file, staging);
      complete(handover, [done, result] { done(result); });
    });
    return;
  }
  workers_.run([this, path, done = std::move(done), staging = std::move(staging)] {
    // Held by pointer so that the closures passed on to the event thread share one result.
    auto result = std::make_shared<SceneFileResult>(reader_.read(path));
    ArtPreparer::Handover handover;
    if (preparer_ && result->file) handover = preparer_->prepare(result->file, staging);
    loop_.post_from_any_thread(
        [result, done, handover = std::move(handover)] { complete(handover, [done, result] { done(*result); }); });
  });
}

namespace {
void stop_all_clips(DisplayObject& o) {
  if (auto* clip = dynamic_cast<Clip*>(&o)) clip->stop();
  if (Container* c = o.as_container())
    for (int i = 0; i < c->num_children(); ++i) stop_all_clips(*c->child_at(i));
}
}  // namespace

// Completions hold their own pointer to this flag and can still read it once the loader is gone.
Loader::~Loader() { *alive_ = false; }

void Loader::load(const std::string& path, SceneStaging staging) {
  unload_and_stop();
  staging_ = staging;
  const std::uint64_t request = ++request_;
  files_.read_async(
      path,
      [this, path, alive = alive_, request](const SceneFileResult& result) {
        // The flag is tested first, since `request_` belongs to the loader itself.
        if (!*alive || request != request_) return;  // dropped or superseded meanwhile
        if (!result.file) {
          debug_line("Scene file not loaded: " + result.error);
        } else if (!result.file->root) {
          debug_line("Scene file not loaded: " + path + ": no \"root\" clip to show");
        } else {
          file_ = result.file;
          content_ = std::static_pointer_cast<Clip>(file_->root->instantiate());
          add_child(content_);
          if (ArtPreparer* preparer = files_.preparer()) preparer->bound(content_, staging_);
        }
        // Runs a copy, so the handler may replace `on_complete_` while it runs.
        if (auto handler = on_complete_) handler();
      },
      std::move(staging));
}

void Loader::unload_and_stop() {
  ++request_;  // a load still in flight is forgotten
  if (content_) {
    stop_all_clips(*content_);
    remove_child(content_.get());
  }
  // Noted before the resets, as `released()` is called after them and only if something was held.
  const bool held = content_ || file_;
  content_.reset();
  file_.reset();
  if (ArtPreparer* preparer = files_.preparer(); preparer && held) preparer->released();
}

}  // namespace lullabo
