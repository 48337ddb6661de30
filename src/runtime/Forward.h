#pragma once

#include <functional>
#include <memory>

namespace plinkwood {

class Bitmap;
class Button;
class Clip;
class Container;
class Drawing;
class Fonts;
class Movie;
class Node;
class Path;
class Runtime;
class Scope;
class Shape;
class Stage;
class TextField;

using Callback = std::function<void()>;

// A share in a node. Nodes are always made through `make`, a movie, or Container::addNew.
template<typename T>
using Ref = std::shared_ptr<T>;

template<typename T, typename... Args>
Ref<T> make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Takes a share in a node, which keeps it alive.
template<typename T>
Ref<T> share(T& node)
{
    return std::static_pointer_cast<T>(node.shared_from_this());
}

}
