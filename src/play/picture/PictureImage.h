#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"

namespace Palwick {

struct LevelFileData;
struct Region;

/// A run of a picture's regions as one mesh, fitted to its node's rectangle. A region keeps its place in the mesh,
/// shrunk to nothing while it is not drawn, so a fill rewrites its vertices and no others. A `PictureCreator` owns it.
class PictureImage : public Graphic {
public:
    enum class Mode {
        /// The regions as the player has coloured them.
        Progress,
        /// Coloured only once `AddRecordingRegion` has named them.
        Replay,
        /// Only the uncoloured regions of the selected colour, tiled with the texture.
        Selection,
        /// All of them tiled with the texture, coloured or not.
        Cover,
    };

    /// The regions with the ids from `first` on. The picture must have its level file.
    void Setup(LevelInfoPtr levelInfo, int first, int count, Mode mode);
    void Clear();

    void SetSelectedColor(int colorIndex);
    const LevelInfoPtr& Level() const { return m_levelInfo; }

    bool HasClickRegion(const Region& region) const;
    /// Brings one region in line with the picture's progress.
    void Repaint(int regionId);
    /// False when the region is not one of its own.
    bool AddRecordingRegion(int regionId);

private:
    struct Slot {
        int regionId = 0;
        size_t firstVertex = 0;
    };

    void BuildMesh(Mesh& mesh) override;
    void WriteVertices(const Region& region, Vertex* vertices) const;
    bool Holds(int regionId) const;
    bool IsColored(int regionId) const;

    LevelInfoPtr m_levelInfo;
    /// Kept, since the picture may be unloaded while this still shows it.
    std::shared_ptr<const LevelFileData> m_file;
    int m_first = 0;
    int m_count = 0;
    Mode m_mode = Mode::Progress;
    int m_selectedColorIndex = -1;
    /// By a region's place in the run.
    std::vector<bool> m_isReplayed;
    /// The regions that are in the mesh, in order of id.
    std::vector<Slot> m_slots;
};

} // namespace Palwick
