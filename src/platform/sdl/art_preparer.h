// Makes scene files' textures before their first frame: a file's first scene
// while the file loads (rasterised on the loading thread, then uploaded a slice
// a turn of the loop before the load completes), and the next scene of a shown file while the current one
// plays (found and rasterised on low-priority workers, uploaded a slice a frame). The
// scale each art is drawn at is the one the app's staging of the root gives
// it; without a staging it is guessed from each scene's container, as the
// layouts size it: a little more than covering the screen. Art drawn at a scale
// not prepared is rasterised in its first frame, as without preparing.
// Screens made of library symbols are kept ready the same way: the app lays
// them out off the screen, as they will be shown, and hands them in under a
// name (keep_ready).
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/scene_files.h"
#include "platform/event_loop.h"
#include "platform/job_threads.h"
#include "platform/sdl/sdl_canvas.h"

namespace lullabo {

class SceneArtPreparer final : public ArtPreparer {
 public:
  // A scene's container is guessed to be shown this much larger than just covering the screen.
  static constexpr double kLayoutGuess = 1.05;
  // At most this many bytes of prepared pixels are uploaded after a frame, or in
  // one turn of a load's handover.
  static constexpr std::size_t kUploadBytesPerFrame = std::size_t(8) << 20;
  // A handover's slices come this far apart, a frame at 24 fps, so that frames go on between them.
  static constexpr double kHandoverSliceGapMs = 1000.0 / 24;
  // Clips that play by themselves have the art of this many frames after the
  // one shown prepared too (half a second at 24 fps).
  static constexpr int kFramesAhead = 12;
  // Look-ahead workers run at this niceness, below the drawing thread.
  static constexpr int kWorkerNice = 10;
  // A frame rasterises art it lacks for at most about this long; the rest is
  // made on a worker and shows a frame or two later (controls that appear
  // with a song's first scene, a picker panel whose textures were let go).
  static constexpr double kFrameRasteriseBudgetMs = 8;

  // `work` says where the look-ahead runs, as scene files load: on
  // low-priority workers (kBackground), or as tasks on the event thread, one
  // a turn (kNextTurn: runs on the virtual clock, and backends without threads).
  SceneArtPreparer(SdlCanvas& canvas, EventLoop& loop, SceneFiles::Mode work = SceneFiles::Mode::kBackground);
  ~SceneArtPreparer() override;  // waits for its workers
  SceneArtPreparer(const SceneArtPreparer&) = delete;
  SceneArtPreparer& operator=(const SceneArtPreparer&) = delete;

  Handover prepare(const std::shared_ptr<const SceneFile>& file, const SceneStaging& staging) override;
  void bound(const std::shared_ptr<Clip>& root, const SceneStaging& staging) override;
  void released() override;
  // Called as each scene file's root is bound to the screen (its first frame comes next).
  void on_bound(std::function<void()> hook) { on_bound_ = std::move(hook); }
  // From now on a frame rasterises for at most kFrameRasteriseBudgetMs and
  // leaves the rest to a worker (a window's frames; not shots, which wait
  // for all their art, nor runs on the virtual clock).
  void limit_frame_rasterising();
  // Call after each frame: starts preparing the next scene of each shown
  // root, and uploads a slice of what is ready.
  void after_frame();
  // Objects that may be shown at any moment (the pause overlay) or next (the
  // screen that a dialog leads to), laid out as they will be shown (each one's
  // own place being its place on the screen): their art is made on a worker
  // and handed in after frames, and kept from the texture budget's eviction,
  // until `key` is asked again; an empty list lets its art go back to the budget.
  void keep_ready(const std::string& key, const std::vector<DisplayPtr>& shown_as);
  // A need kept ready and lost is asked again of a worker after this long.
  static constexpr double kKeptRetryMs = 1000;
  // Once a kept screen's textures are all held, what the painter makes of
  // them as it draws (turned art's poses) is made after frames too, for at
  // most this long after each.
  static constexpr double kReadyToDrawMsPerFrame = 4;

  // The art a root clip's frame shows (and the next kFramesAhead frames of
  // each clip that plays by itself) and the raster scale of each: as staged
  // (the root's own place being the screen's origin, unscaled), else by the guess.
  using Need = std::pair<std::shared_ptr<const Art>, double>;
  static std::vector<Need> needs(const ClipSymbol& root, int frame, Size screen, const SceneStaging& staging = {});

 private:
  struct Prepared {
    std::weak_ptr<const Art> art;
    ArtRaster raster;
  };
  using Batch = std::vector<Prepared>;
  Batch rasterise(const std::vector<Need>& needs) const;
  // Uploads the batch from `next` on, a slice now and the rest in later turns
  // (or none once the preparer is gone); then `complete`.
  void hand_over(const std::shared_ptr<bool>& alive, const std::shared_ptr<Batch>& batch, std::size_t next,
                 std::function<void()> complete);
  void look_ahead(const std::shared_ptr<const ClipSymbol>& root, int frame, const SceneStaging& staging);
  // Rasterises on a worker; the results wait in ready_ for after_frame().
  void rasterise_on_worker(std::vector<Need> wanted);
  // Runs `work` on a low-priority worker of its own (joined by the destructor),
  // or at a later turn of the loop.
  void on_worker(std::function<void()> work);

  SdlCanvas& canvas_;
  EventLoop& loop_;
  Size screen_;
  bool premultiplied_;  // rasterisations as the canvas's painter keeps them
  SceneFiles::Mode work_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  struct Watched {
    std::weak_ptr<Clip> root;
    SceneStaging staging;
    std::set<int> asked;  // frames whose textures were asked for
  };
  std::vector<Watched> watched_;
  std::deque<Prepared> ready_;
  std::vector<Need> deferred_;  // what frames lacked, for a worker to make
  // Keeps the textures of keep_ready()'s art held: those held count as drawn,
  // those missing go to a worker (again after kKeptRetryMs).
  void check_kept();
  struct Kept {
    Need need;
    Micros asked = -1;  // when it last went to a worker
  };
  std::map<std::string, std::vector<Kept>> kept_;
  // The objects of each key, until the painter is ready to draw them.
  std::map<std::string, std::vector<DisplayPtr>> to_ready_;
  void ready_to_draw();
  JobThreads workers_;
  std::function<void()> on_bound_;
};

}  // namespace lullabo
