#pragma once
// What a frame draws, gathered from the scenes, independent of the drawing back end.

namespace engine {

class App;
class DrawList;

/// Fills the list with the live scenes' graphics, back to front: the current scene, then the persistent one,
/// each in tree order, active nodes only. Canvas groups fade their subtrees (alpha zero skips one), rectangle
/// masks clip theirs, and a node at scale zero draws nothing below it. The pages of sprite sheets are drawn as
/// the frames come to use them (see SpriteCache::PrepareForDraw): a scene's first picture (and any with
/// `waitForSheets`, a screenshot) waits for every page it shows; later ones take the pages that are done.
/// Answers whether the picture waited so (the renderer then uploads its textures whole).
bool CollectDrawing(App& app, DrawList& list, bool waitForSheets = false);

}  // namespace engine
