/*
 * Shows one clip, fitted to the stage, and lets its stopped parts be played by tapping. The
 * constructor picks a symbol library, creates the clip, places it and registers on_frame, which
 * then runs on each frame. Each run first stops tapped clips that have reached their end, then
 * walks the whole display tree to attach taps. once_ links the two: the tap handler adds a clip to
 * it and on_frame drops it.
 */
#include "app/scene_viewer.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/scene_files.h"
#include "platform/debug.h"

namespace lullabo {
namespace {
// The shown clip is scaled to fill this share of the screen, up or down.
constexpr double kScreenShare = 0.9;
}  // namespace

SceneViewerArgs read_scene_viewer_args(const std::vector<std::string>& args) {
  SceneViewerArgs out;
  // Stops one short of the end, so a flag with no value after it is ignored. The value is skipped
  // once taken, and a repeated flag keeps its last value.
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--scene") out.scene = args[++i];
    else if (args[i] == "--symbol") out.symbol = args[++i];
  }
  return out;
}

SceneViewer::SceneViewer(Platform& p, const SceneViewerArgs& args) : p_(p) {
  const SymbolLibrary* symbols = &p.library;
  if (!args.scene.empty()) {
    namespace fs = std::filesystem;
    const fs::path given(args.scene);
    const bool here = fs::exists(given);
    // A path that exists is split into folder and file name: "art/a" is read as "a" from "art",
    // and a bare "a" from ".". Otherwise the name is looked up under the asset folder.
    const SceneFileReader reader(here ? (given.has_parent_path() ? given.parent_path().string() : ".")
                                      : p.scene_files.reader().root_dir());
    const SceneFileResult r = reader.read(here ? given.filename().string() : args.scene);
    if (!r.file) {
      debug_line("Scene file not loaded: " + r.error);
      return;
    }
    file_ = r.file;
    symbols = &file_->symbols;
  }
  DisplayPtr shown;
  // A symbol name wins over the file's root clip; without a scene file it is looked up in the
  // platform's own library.
  if (!args.symbol.empty()) shown = symbols->create(args.symbol);
  else if (file_ && file_->root) shown = file_->root->instantiate();
  if (!shown) {
    debug_line("Sample: nothing to show (give --scene FILE with a root, or --symbol NAME)");
    return;
  }
  place(*shown);
  p.stage.root().add_child(shown);
  // Must be set before on_frame can run, as that dereferences shown_. The direct call below
  // attaches the taps without waiting for a frame.
  shown_ = shown;
  listener_ = p.stage.on_frame([this] { on_frame(); });
  on_frame();
}

SceneViewer::~SceneViewer() { p_.stage.off_frame(listener_); }

// Uses the smaller of the two ratios so that both sides fit. On a 1000 by 600 stage, a 200 by 100
// clip gets min(4.5, 5.4) = 4.5. The middle of its bounds is scaled too: with b.x at 50 it lies at
// 150 * 4.5 = 675, so x becomes 500 - 675 = -175. Empty bounds would divide by zero and are left
// alone.
void SceneViewer::place(DisplayObject& o) {
  const Rect b = o.bounds_in_parent();
  if (b.empty) return;
  const double k = std::min(kScreenShare * p_.stage.width() / b.width, kScreenShare * p_.stage.height() / b.height);
  o.set_scale_x(k);
  o.set_scale_y(k);
  o.set_position(p_.stage.width() / 2 - (b.x + b.width / 2) * k, p_.stage.height() / 2 - (b.y + b.height / 2) * k);
}

// Clips appear as frames change, so every frame looks for new ones; a tapped
// clip stops again at its last frame.
void SceneViewer::on_frame() {
  // A clip stopped here is dropped in the same pass, as are clips that no longer exist or were
  // stopped elsewhere.
  std::erase_if(once_, [](const std::weak_ptr<Clip>& w) {
    auto c = w.lock();
    if (c && c->current_frame() == c->total_frames()) c->stop();
    return !c || !c->is_playing();
  });
  attach(*shown_);
}

void SceneViewer::attach(DisplayObject& o) {
  if (auto* clip = dynamic_cast<Clip*>(&o); clip && clip->total_frames() > 1) {
    clip->on_tap("sample", [this](const TapEvent& e) {
      auto c = std::static_pointer_cast<Clip>(e.target.shared_from_this());
      // Tells a clip set going by a tap from one that plays by itself: the first starts over at
      // frame 1 when tapped again, the second is left alone.
      const bool once = std::any_of(once_.begin(), once_.end(), [&](const auto& w) { return w.lock() == c; });
      if (c->is_playing() && !once) return;  // it plays by itself already
      const std::string name = c->name().empty() ? "[" + c->symbol_name() + "]" : c->name();
      debug_line("Sample: " + name + " plays frames 1-" + std::to_string(c->total_frames()));
      c->goto_and_play(1);
      once_.push_back(c);
    });
  }
  if (Container* c = o.as_container())
    for (int i = 0; i < c->num_children(); ++i) attach(*c->child_at(i));
}

}  // namespace lullabo
