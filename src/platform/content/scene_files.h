// Loading scene files: on a worker thread in the app, or at the next turn of
// the event loop for runs on the virtual clock, so those stay reproducible.
// Either way the completion arrives on the event thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/event_loop.h"
#include "platform/job_threads.h"

namespace lullabo {

// How the app shows a scene file's root clip at a frame: given an instance of
// it moved to that frame, scales and places its children as the app will show
// them, so that art is prepared at the scale it is drawn at. It runs on
// loading and worker threads, so it may touch only the instance it is given
// and what it holds by value.
using SceneStaging = std::function<void(Clip& root, int frame)>;

// What a backend does with the art of the scene files it loads: make the
// textures of a file's first scene while the file loads, those of the next
// scene while one shows, and let go of those whose art a released file took
// with it.
class ArtPreparer {
 public:
  virtual ~ArtPreparer() = default;
  // What hands a file's prepared art over on the event thread: it calls
  // `complete` once it is all in, at once or after a few turns of the loop so
  // that no one turn takes long.
  using Handover = std::function<void(std::function<void()> complete)>;
  // On the loading thread, once the file is read: the work that can be done
  // there, for the root staged by `staging` (if given). The load completes
  // through what it returns, if anything.
  virtual Handover prepare(const std::shared_ptr<const SceneFile>& file, const SceneStaging& staging) = 0;
  // On the event thread: the instance of the file's root clip, now shown, and how its frames are staged.
  virtual void bound(const std::shared_ptr<Clip>& root, const SceneStaging& staging) = 0;
  // On the event thread: a loaded file was let go.
  virtual void released() = 0;
};

class SceneFiles {
 public:
  enum class Mode { kBackground, kNextTurn };
  using Done = std::function<void(const SceneFileResult&)>;

  SceneFiles(EventLoop& loop, std::string root_dir, Mode mode, FontSource fonts = {});
  ~SceneFiles();  // waits for loads in flight

  const SceneFileReader& reader() const { return reader_; }
  SceneFileResult read_now(const std::string& path) const { return reader_.read(path); }
  // `staging` tells the preparer how the app will show the file (see SceneStaging).
  void read_async(const std::string& path, Done done, SceneStaging staging = {});

  // Loads prepare their art with `preparer` (which must outlive them); nullptr for none.
  void set_preparer(ArtPreparer* preparer) { preparer_ = preparer; }
  ArtPreparer* preparer() const { return preparer_; }

 private:
  EventLoop& loop_;
  SceneFileReader reader_;
  Mode mode_;
  ArtPreparer* preparer_ = nullptr;
  JobThreads workers_;
};

// A loader slot's content holder: a display object that loads one scene file
// and then holds an instance of its root clip. Its completion handler runs on
// the event thread once the load has ended, whether it succeeded or not; a
// load that failed leaves it empty (`loaded()` false) and says why in one
// debug line naming the file.
class Loader final : public Container {
 public:
  explicit Loader(SceneFiles& files) : files_(files) {}
  ~Loader() override;

  // `staging` says how the app will show the root at each frame, for preparing its art.
  void load(const std::string& path, SceneStaging staging = {});
  void on_complete(std::function<void()> handler) { on_complete_ = std::move(handler); }
  bool loaded() const { return content_ != nullptr; }
  const std::shared_ptr<Clip>& content() const { return content_; }
  // Stops every clip of the content, takes it off and lets its file go.
  void unload_and_stop();

 private:
  SceneFiles& files_;
  std::shared_ptr<Clip> content_;
  std::shared_ptr<const SceneFile> file_;
  SceneStaging staging_;
  std::function<void()> on_complete_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::uint64_t request_ = 0;
};

}  // namespace lullabo
