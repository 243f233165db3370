// Loading scene files: on a worker thread in the app, or at the next turn of
// the event loop for runs on the virtual clock, so those stay reproducible.
// Either way the completion arrives on the event thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/event_loop.h"

namespace lullabo {

// What a backend does with the art of the scene files it loads: make the
// textures of a file's first scene while the file loads, those of the next
// scene while one shows, and let go of those whose art a released file took
// with it.
class ArtPreparer {
 public:
  virtual ~ArtPreparer() = default;
  // On the loading thread, once the file is read: the work that can be done
  // there. What it returns runs on the event thread just before the load completes.
  virtual std::function<void()> prepare(const std::shared_ptr<const SceneFile>& file) = 0;
  // On the event thread: the instance of the file's root clip, now shown.
  virtual void bound(const std::shared_ptr<Clip>& root) = 0;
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
  void read_async(const std::string& path, Done done);

  // Loads prepare their art with `preparer` (which must outlive them); nullptr for none.
  void set_preparer(ArtPreparer* preparer) { preparer_ = preparer; }
  ArtPreparer* preparer() const { return preparer_; }

 private:
  EventLoop& loop_;
  SceneFileReader reader_;
  Mode mode_;
  ArtPreparer* preparer_ = nullptr;
  // A finished worker is still joinable; its flag says it can be let go.
  struct Worker {
    std::shared_ptr<std::atomic<bool>> done;
    std::jthread thread;
  };
  std::vector<Worker> workers_;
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

  void load(const std::string& path);
  void on_complete(std::function<void()> handler) { on_complete_ = std::move(handler); }
  bool loaded() const { return content_ != nullptr; }
  const std::shared_ptr<Clip>& content() const { return content_; }
  // Stops every clip of the content, takes it off and lets its file go.
  void unload_and_stop();

 private:
  SceneFiles& files_;
  std::shared_ptr<Clip> content_;
  std::shared_ptr<const SceneFile> file_;
  std::function<void()> on_complete_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::uint64_t request_ = 0;
};

}  // namespace lullabo
