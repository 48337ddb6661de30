/*
 * Works out which pixels differ between two display lists. damageBetween() walks both in step,
 * matches items by identity, and gathers the areas of those that came, went, changed or were
 * raised; for a drawing that has merely grown, only the new part counts. addDamage() keeps the
 * rectangles from overlapping. markChangingPoses() uses the same matching to flag art whose matrix
 * alone has changed.
 */
#include "runtime/render/Changes.h"

namespace plinkwood {

namespace {

// With more rectangles than this, one around them all is quicker.
constexpr std::size_t mostRectangles = 160;

void addDamage(std::vector<PixelRect>& damage, PixelRect area)
{
    if (area.isEmpty())
        return;
    const bool isCrowded = damage.size() >= mostRectangles;
    const auto joins = [&](const PixelRect& other) { return isCrowded || other.overlaps(area); };
    // A union may reach rectangles that the area itself did not touch, so the search starts over
    // after each one. In a crowded list everything joins, which leaves a single rectangle.
    for (auto other = std::ranges::find_if(damage, joins); other != damage.end();
         other = std::ranges::find_if(damage, joins)) {
        area = area.united(*other);
        damage.erase(other);
    }
    damage.push_back(area);
}

// The drawing may still have grown.
bool isShownAlike(const DisplayItem& one, const DisplayItem& other)
{
    return one.origin == other.origin && one.opacity == other.opacity && one.clip == other.clip
        && one.mask == other.mask && one.art.look == other.art.look;
}

// Finds the items of a list by their identity; quickly, as long as they are asked for in their order.
class ItemFinder {
public:
    explicit ItemFinder(const DisplayList& list)
        : m_list(list)
    {
    }

    std::optional<std::size_t> find(const void* identity, std::size_t likelyIndex)
    {
        if (likelyIndex < m_list.size() && m_list[likelyIndex].identity == identity)
            return likelyIndex;
        // The map is filled only once a guess has failed. Where an identity occurs twice, emplace
        // keeps the first index.
        for (std::size_t index = m_indexes.size(); index < m_list.size(); ++index)
            m_indexes.emplace(m_list[index].identity, index);
        const auto entry = m_indexes.find(identity);
        return entry == m_indexes.end() ? std::nullopt : std::optional(entry->second);
    }

private:
    const DisplayList& m_list;
    std::unordered_map<const void*, std::size_t> m_indexes;
};

}

std::vector<PixelRect> damageBetween(const DisplayList& before, const DisplayList& after)
{
    std::vector<PixelRect> damage;
    ItemFinder finder(before);
    // The earlier items below this one are dealt with, so any of them that turns up later has been raised.
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            addDamage(damage, before[next].bounds);
    };

    for (const DisplayItem& item : after) {
        const auto index = finder.find(item.identity, next);
        // From A, B, C to A, C, B: C matches index 2, so B's old bounds are damaged on the way; B
        // then turns up below `next` and its new bounds are added. An item that looks different
        // doesn't move `next`, so its old bounds are added by a later dropUpTo().
        if (!index || *index < next || !isShownAlike(before[*index], item)) {
            addDamage(damage, item.bounds);
            continue;
        }
        dropUpTo(*index);
        const Drawing::Progress earlier = before[next++].art.progress;
        if (earlier != item.art.progress) {
            const PixelRect growth = item.art.pixelsOf(item.art.drawing->paintedSince(earlier));
            addDamage(damage, item.toDevice(growth).intersected(item.bounds));
        }
    }
    dropUpTo(before.size());
    return damage;
}

void markChangingPoses(const DisplayList& before, DisplayList& after)
{
    ItemFinder finder(before);
    std::size_t next = 0;
    for (DisplayItem& item : after) {
        const auto index = finder.find(item.identity, next);
        if (!index)
            continue;
        const Art& earlier = before[*index].art;
        Art& art = item.art;
        art.isChangingPose = earlier.look.matrix != art.look.matrix && earlier.look.source == art.look.source
            && earlier.look.colors == art.look.colors && earlier.progress == art.progress;
        // Only a guess for the next lookup, so unlike above it may go backwards.
        next = *index + 1;
    }
}

}
