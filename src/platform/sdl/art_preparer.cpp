/*
 * Rasterises SVG art ahead of the frames that draw it. A symbol is instantiated at a frame and
 * walked to list each art and scale it shows, the pixels are made without the canvas, and the
 * textures are then adopted on the event thread in slices bounded by bytes. The after-frame step
 * drives the continuing work: art the canvas put off, kept art that has no texture, and the next
 * frame of each watched clip. Tasks posted to the loop carry a shared alive flag, and once this
 * object has gone they do nothing beyond calling any completion callback.
 */
#include "platform/sdl/art_preparer.h"

#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/clip.h"
#include "platform/content/svg_art.h"
#include "platform/graphic.h"
#include "platform/symbol.h"

namespace lullabo {
namespace {

// Takes the longer of the two transformed axes, so unevenly stretched art is made sharp enough for
// its larger side: scales 2 and 3 give 3.
double axis_scale(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

using Found = std::map<std::pair<const Art*, double>, SceneArtPreparer::Need>;

void collect(const DisplayObject& o, const Matrix& parent, Found& out, bool ahead = true);

// A clip that plays by itself shows new art as it plays (a hint arrow's art
// comes in on its second frame): its next few frames, on an instance of its own.
void collect_ahead(const Clip& clip, const Matrix& m, Found& out) {
  if (!clip.is_playing() || !clip.symbol() || clip.total_frames() <= clip.current_frame()) return;
  // A fresh instance is stepped because goto_and_stop would move the clip being looked at.
  auto next = std::static_pointer_cast<Clip>(clip.symbol()->instantiate());
  const int last = std::min(clip.total_frames(), clip.current_frame() + SceneArtPreparer::kFramesAhead);
  for (int f = clip.current_frame() + 1; f <= last; ++f) {
    next->goto_and_stop(f);
    // Passing false keeps clips met here from being looked ahead in turn, so the walk does not
    // multiply with nesting.
    for (int i = 0; i < next->num_children(); ++i) collect(*next->child_at(i), m, out, false);
  }
}

void collect(const DisplayObject& o, const Matrix& parent, Found& out, bool ahead) {
  if (!o.visible() || o.is_mask() || o.alpha() <= 0) return;
  const Matrix m = parent * o.matrix();
  if (const Container* c = o.as_container()) {
    for (int i = 0; i < c->num_children(); ++i) collect(*c->child_at(i), m, out, ahead);
    if (const auto* clip = dynamic_cast<const Clip*>(c); clip && ahead) collect_ahead(*clip, m, out);
  } else if (const auto* g = dynamic_cast<const Graphic*>(&o)) {
    // Large plain art is drawn as a filled rectangle, with no texture to make.
    if (!dynamic_cast<const SvgArt*>(&g->art()) || TextureCache::plain_colour(g->art(), axis_scale(m))) return;
    const double scale = TextureCache::raster_scale(g->art(), axis_scale(m));
    // Keyed by art and raster scale together: the same art shown twice at one scale is made once,
    // at two scales twice.
    out.try_emplace({&g->art(), scale}, g->art_ptr(), scale);
  }
}

}  // namespace

// The screen size and pixel format are read from the canvas here, so that finding needs and
// rasterising can run on a worker without calling it.
SceneArtPreparer::SceneArtPreparer(SdlCanvas& canvas, EventLoop& loop, SceneFiles::Mode work)
    : canvas_(canvas),
      loop_(loop),
      screen_(canvas.screen()),
      premultiplied_(canvas.textures().takes_premultiplied()),
      work_(work) {}

void SceneArtPreparer::limit_frame_rasterising() {
  // The handler only notes the art and its scale; after_frame() later sends the notes to a worker.
  canvas_.textures().rasterise_later_past(
      kFrameRasteriseBudgetMs,
      [this](const std::shared_ptr<const Art>& art, double scale) { deferred_.emplace_back(art, scale); });
}

SceneArtPreparer::~SceneArtPreparer() {
  // The handler captures this, so it is taken off the canvas before the object goes.
  canvas_.textures().rasterise_later_past(0, nullptr);
  *alive_ = false;  // then the workers are joined
}

std::vector<SceneArtPreparer::Need> SceneArtPreparer::needs(const ClipSymbol& root, int frame, Size screen,
                                                            const SceneStaging& staging) {
  auto clip = std::static_pointer_cast<Clip>(root.instantiate());
  clip->goto_and_stop(frame);
  Found found;
  if (staging) {
    staging(*clip, frame);
    collect(*clip, Matrix{}, found);
  }
  for (int i = 0; !staging && i < clip->num_children(); ++i) {
    const DisplayObject& scene = *clip->child_at(i);
    const Rect b = scene.local_bounds();
    if (b.empty || b.width <= 0 || b.height <= 0) continue;
    // The layouts replace the container's scale and place; only its size matters here.
    const double k = kLayoutGuess * std::max(screen.width / b.width, screen.height / b.height);
    // The inverse cancels the scene's own matrix, which collect() multiplies back in, so the
    // scene's content is measured at scale k alone.
    const Matrix shown = Matrix::compose(0, 0, k, k, 0) * scene.matrix().inverse();
    collect(scene, shown, found);
  }
  std::vector<Need> out;
  for (auto& [key, need] : found) out.push_back(std::move(need));
  return out;
}

SceneArtPreparer::Batch SceneArtPreparer::rasterise(const std::vector<Need>& needs) const {
  Batch batch;
  for (const auto& [art, scale] : needs)
    batch.push_back({art, TextureCache::rasterise(static_cast<const SvgArt&>(*art), scale, premultiplied_)});
  return batch;
}

ArtPreparer::Handover SceneArtPreparer::prepare(const std::shared_ptr<const SceneFile>& file,
                                                const SceneStaging& staging) {
  if (!file->root) return nullptr;
  // Rasterising is finished before this returns; the returned function holds only the upload and
  // must run where the canvas may be used. It calls complete() even when this object has gone, so
  // that the waiting side still hears back.
  auto batch = std::make_shared<Batch>(rasterise(needs(*file->root, 1, screen_, staging)));
  return [this, alive = alive_, batch](std::function<void()> complete) {
    if (*alive) hand_over(alive, batch, 0, std::move(complete));
    else complete();
  };
}

// Adopts rasters from index next until the byte budget is reached, then schedules itself for the
// rest. The budget is tested before each one, so a raster bigger than the whole budget still goes
// through: with a budget of 10, sizes 6, 6 and 6 go as two and then one.
void SceneArtPreparer::hand_over(const std::shared_ptr<bool>& alive, const std::shared_ptr<Batch>& batch,
                                 std::size_t next, std::function<void()> complete) {
  for (std::size_t bytes = 0; next < batch->size() && bytes < kUploadBytesPerFrame; ++next) {
    Prepared& p = (*batch)[next];
    // The size is taken before the raster is moved away.
    bytes += p.raster.bytes();
    canvas_.textures().adopt(p.art, std::move(p.raster));
  }
  if (next == batch->size()) return complete();
  loop_.after_ms(kHandoverSliceGapMs, [this, alive, batch, next, complete = std::move(complete)]() mutable {
    if (*alive) hand_over(alive, batch, next, std::move(complete));
    else complete();
  });
}

void SceneArtPreparer::bound(const std::shared_ptr<Clip>& root, const SceneStaging& staging) {
  // Frame 1 starts out as asked for, since prepare() works on that frame.
  watched_.push_back({root, staging, {1}});
  if (on_bound_) on_bound_();
}

void SceneArtPreparer::released() {
  std::erase_if(watched_, [](const Watched& w) { return w.root.expired(); });
  canvas_.textures().release_unused();
#if defined(__GLIBC__)
  // A released file leaves many small blocks free in the heap: hand their pages back.
  malloc_trim(0);
#endif
}

void SceneArtPreparer::on_worker(std::function<void()> work) {
  if (work_ == SceneFiles::Mode::kNextTurn) {
    // A posted task can run after this object has gone, so it checks the flag; a worker thread
    // need not, being joined before its owner is gone.
    loop_.post([alive = alive_, work = std::move(work)] {
      if (*alive) work();
    });
    return;
  }
  workers_.run([work = std::move(work)] {
    // On Linux, setpriority with a thread id changes that thread alone, so the event thread keeps
    // its priority.
    setpriority(PRIO_PROCESS, pid_t(gettid()), kWorkerNice);
    work();
  });
}

// Finding what a frame shows walks a few frames of each playing clip: on a
// worker too, then back on the event thread to leave out what is held.
void SceneArtPreparer::look_ahead(const std::shared_ptr<const ClipSymbol>& root, int frame,
                                  const SceneStaging& staging) {
  on_worker([this, alive = alive_, root, frame, staging, screen = screen_] {
    auto wanted = std::make_shared<std::vector<Need>>(needs(*root, frame, screen, staging));
    loop_.post_from_any_thread([this, alive, wanted] {
      if (!*alive) return;
      std::erase_if(*wanted, [this](const Need& n) { return canvas_.textures().has_texture(*n.first, n.second); });
      if (!wanted->empty()) rasterise_on_worker(std::move(*wanted));
    });
  });
}

void SceneArtPreparer::rasterise_on_worker(std::vector<Need> wanted) {
  on_worker([this, alive = alive_, wanted = std::move(wanted)] {
    auto batch = std::make_shared<Batch>(rasterise(wanted));
    loop_.post_from_any_thread([this, alive, batch] {
      if (!*alive) return;
      // Finished rasters wait here for after_frame(), which adopts them within each frame's byte
      // budget.
      for (Prepared& p : *batch) ready_.push_back(std::move(p));
    });
  });
}

void SceneArtPreparer::keep_ready(const std::string& key, const std::vector<DisplayPtr>& shown_as) {
  Found found;
  for (const DisplayPtr& o : shown_as)
    if (o) collect(*o, Matrix{}, found);
  if (found.empty()) {
    kept_.erase(key);
    to_ready_.erase(key);
    return;
  }
  to_ready_[key] = shown_as;
  std::vector<Kept>& kept = kept_[key];
  kept.clear();
  for (auto& [k, need] : found) kept.push_back({std::move(need)});
  check_kept();
}

void SceneArtPreparer::check_kept() {
  std::vector<Need> wanted;
  for (auto& [key, kept] : kept_)
    for (Kept& k : kept) {
      if (canvas_.textures().keep(*k.need.first, k.need.second)) continue;
      // Art already asked for is not queued again until kKeptRetryMs has passed, or each frame
      // would add another job while the first is still running. A negative time counts as not yet
      // asked.
      if (k.asked >= 0 && to_ms(loop_.now() - k.asked) < kKeptRetryMs) continue;
      k.asked = loop_.now();
      wanted.push_back(k.need);
    }
  if (!wanted.empty()) rasterise_on_worker(std::move(wanted));
}

void SceneArtPreparer::ready_to_draw() {
  for (auto it = to_ready_.begin(); it != to_ready_.end();) {
    const std::vector<Kept>& kept = kept_[it->first];
    // A key whose textures are not all held is passed over and looked at again after the next
    // frame, without holding up the others.
    const bool held = std::ranges::all_of(
        kept, [this](const Kept& k) { return canvas_.textures().has_texture(*k.need.first, k.need.second); });
    if (!held) {
      ++it;
      continue;
    }
    // A false result keeps this key and ends the turn, so the keys after it wait until it is
    // through.
    if (!canvas_.ready_to_draw(it->second, kReadyToDrawMsPerFrame)) return;  // more after the next frame
    it = to_ready_.erase(it);
  }
}

void SceneArtPreparer::after_frame() {
  // The exchange empties the list as it is handed over, so art put off later starts a new one.
  if (!deferred_.empty()) rasterise_on_worker(std::exchange(deferred_, {}));
  check_kept();
  ready_to_draw();
  for (Watched& w : watched_) {
    const std::shared_ptr<Clip> root = w.root.lock();
    if (!root || !root->symbol()) continue;
    const int next = root->current_frame() + 1;
    // The insert succeeds only the first time, so a clip resting on frame 4 has frame 5 looked up
    // once, not after each drawn frame.
    if (next <= root->total_frames() && w.asked.insert(next).second) look_ahead(root->symbol(), next, w.staging);
  }
  for (std::size_t bytes = 0; !ready_.empty() && bytes < kUploadBytesPerFrame; ready_.pop_front()) {
    bytes += ready_.front().raster.bytes();
    canvas_.textures().adopt(ready_.front().art, std::move(ready_.front().raster));
  }
}

}  // namespace lullabo
