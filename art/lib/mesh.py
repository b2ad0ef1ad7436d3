"""Triangle meshes: made from grids or distance fields, cut along colour borders, unwrapped."""

from dataclasses import dataclass, replace

import numpy as np
from scipy.sparse import coo_matrix
from scipy.sparse.csgraph import connected_components
from scipy.spatial import cKDTree

from lib.space import length, mix, transform, unit

VERTEX_FIELDS = ("points", "normals", "colours", "uv", "joints", "weights")


@dataclass
class Mesh:
    """cross(b - a, c - a) of each face points outwards. Colours are linear; UVs start lower left."""

    points: np.ndarray
    faces: np.ndarray
    normals: np.ndarray
    colours: np.ndarray = None
    uv: np.ndarray = None
    joints: np.ndarray = None
    weights: np.ndarray = None

    def vertex_data(self):
        return {f: getattr(self, f) for f in VERTEX_FIELDS if getattr(self, f) is not None}

    def transformed(self, m):
        faces = self.faces if np.linalg.det(m) > 0 else self.faces[:, ::-1]
        normals = unit(self.normals @ np.linalg.inv(m[:3, :3]))
        return replace(self, points=transform(m, self.points), faces=faces, normals=normals)

    def subset(self, chosen_faces):
        used, faces = np.unique(self.faces[chosen_faces], return_inverse=True)
        data = {name: values[used] for name, values in self.vertex_data().items()}
        return Mesh(faces=faces.reshape(-1, 3), **data)

    def coloured(self, colours):
        return replace(self, colours=np.broadcast_to(colours, self.points.shape).copy())


def join(meshes):
    starts = np.cumsum([0] + [len(m.points) for m in meshes])
    data = {f: np.concatenate([getattr(m, f) for m in meshes]) for f in meshes[0].vertex_data()}
    return Mesh(faces=np.concatenate([m.faces + s for m, s in zip(meshes, starts)]), **data)


def face_normals(points, faces):
    """Each is twice as long as its face is large."""
    a, b, c = points[faces].transpose(1, 0, 2)
    return np.cross(b - a, c - a)


def vertex_normals(points, faces):
    normals = np.zeros_like(points)
    np.add.at(normals, faces, face_normals(points, faces)[:, None])
    return unit(normals + (0, 1e-15, 0))


def grid(points, normals=None, closed=True):
    """Rows of points joined into a sheet, or a sleeve when `closed`. Faces follow `normals`."""
    rows, columns = points.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    if closed:
        index = np.hstack([index, index[:, :1]])
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    faces = np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)
    points = points.reshape(-1, 3)
    faces = faces[length(face_normals(points, faces)) > 1e-13]
    if normals is None:
        return Mesh(points, faces, vertex_normals(points, faces))
    normals = unit(normals.reshape(-1, 3))
    if np.sum(face_normals(points, faces) * normals[faces[:, 0]]) < 0:
        faces = faces[:, ::-1]
    return Mesh(points, faces, normals)


def gradient(field, points, step):
    return unit(np.stack([field(points + d) - field(points - d) for d in np.eye(3) * step], -1))


def _sample(field, low, high, voxel):
    """The field on a grid; exact only near the surface."""
    block = 3
    counts = np.ceil((high - low) / (voxel * block)).astype(int)
    centres = low + (np.indices(counts).reshape(3, -1).T * block + 1) * voxel
    values = field(centres).reshape(counts)
    for axis in range(3):
        values = np.repeat(values, block, axis)
    near = np.abs(values) < voxel * block * 1.3
    values[near] = field(low + np.argwhere(near) * voxel)
    return np.pad(values, 1, constant_values=voxel)


def _spread_seeds(features, count):
    features = (features - features.mean(0)).astype(np.float32)
    squares = np.sum(features**2, axis=1)
    nearest, seeds = np.full(len(features), np.inf, np.float32), [0]
    for _ in range(count - 1):
        seed = seeds[-1]
        np.minimum(nearest, squares + squares[seed] - features @ (2 * features[seed]), out=nearest)
        seeds.append(int(nearest.argmax()))
    return seeds


def remesh(field, low, high, triangles, thinnest):
    """Even triangles on the field's surface, smaller where it curves.

    A fine mesh is clustered by position and normal; each cluster becomes one vertex.
    """
    from skimage.measure import marching_cubes
    size = high - low
    area = np.dot(size, np.roll(size, 1))
    voxel = min(np.sqrt(area / max(triangles * 7, 4000)), thinnest * 0.6)
    voxel = max(voxel, (np.prod(size) / 4e6) ** (1 / 3), np.sqrt(area / 9e4))
    low = low - 2 * voxel
    values = _sample(field, low, high + 2 * voxel, voxel)
    if values.min() >= 0:
        raise ValueError("the shape is empty")
    points, faces, _, _ = marching_cubes(values, 0, allow_degenerate=False)
    points = low + (points.astype(float) - 1) * voxel
    spacing = np.sqrt(length(face_normals(points, faces)).sum() / triangles)
    features = np.hstack([points, gradient(field, points, voxel) * spacing * 1.6])
    centres = features[_spread_seeds(features, min(triangles // 2, len(points) // 4))]
    for _ in range(6):
        _, cluster = np.unique(cKDTree(centres).query(features)[1], return_inverse=True)
        centres = np.stack([np.bincount(cluster, f) for f in features.T], 1)
        centres /= np.bincount(cluster)[:, None]
    faces = cluster[faces]
    faces = faces[(faces != np.roll(faces, 1, axis=1)).all(1)]
    points = centres[:, :3]
    for _ in range(3):
        points = points - gradient(field, points, voxel / 2) * field(points)[:, None] * 0.8
    return Mesh(points, faces, gradient(field, points, voxel * 0.7)).subset(slice(None))


def _edges(faces):
    pairs = np.sort(np.stack([faces, np.roll(faces, -1, axis=1)], -1).reshape(-1, 2), axis=1)
    _, first, of_face = np.unique(pairs @ (1 << 32, 1), return_index=True, return_inverse=True)
    return pairs[first], of_face.reshape(-1, 3)


# How a face is divided, by which of its edges are split; 3, 4 and 5 are the new vertices.
_DIVISIONS = {
    (1, 0, 0): [(0, 3, 2), (3, 1, 2)],
    (1, 1, 0): [(3, 1, 4), (0, 3, 4), (0, 4, 2)],
    (1, 1, 1): [(0, 3, 5), (3, 1, 4), (4, 2, 5), (3, 4, 5)],
}


def _split(mesh, edges, of_face, chosen, fraction):
    a, b = edges[chosen].T
    data = {name: np.concatenate([v, mix(v[a], v[b], np.reshape(fraction, (-1, 1)))])
            for name, v in mesh.vertex_data().items()}
    data["normals"] = unit(data["normals"])
    middles = np.where(chosen, len(mesh.points) + np.cumsum(chosen) - 1, -1)[of_face]
    faces = [mesh.faces[(middles < 0).all(1)]]
    for pattern, division in _DIVISIONS.items():
        for turn in range(1 if all(pattern) else 3):
            corners = np.hstack([np.roll(mesh.faces, turn, 1), np.roll(middles, turn, 1)])
            matching = corners[((corners[:, 3:] >= 0) == pattern).all(1)]
            faces.append(matching[:, division].reshape(-1, 3))
    return Mesh(faces=np.concatenate(faces), **data)


def subdivided(mesh, longest):
    """Halves edges until none is longer than `longest`."""
    while True:
        edges, of_face = _edges(mesh.faces)
        too_long = length(mesh.points[edges[:, 0]] - mesh.points[edges[:, 1]]) > longest
        if not too_long.any():
            return mesh
        mesh = _split(mesh, edges, of_face, too_long, 0.5)


def paint(mesh, region, colour, tolerance):
    """Colours what lies inside `region`, cutting faces so that the border is a clean line."""
    for _ in range(5):
        edges, of_face = _edges(mesh.faces)
        a, b = mesh.points[edges].transpose(1, 0, 2)
        ends, middle = region(mesh.points)[edges], region((a + b) / 2)
        span = length(a - b)
        bent = (np.abs(middle) < span * 0.5) & (np.abs(middle - ends.mean(1)) > tolerance)
        bent &= span > tolerance * 5
        if not bent.any():
            break
        mesh = _split(mesh, edges, of_face, bent, 0.5)
    edges, of_face = _edges(mesh.faces)
    depth = region(mesh.points)
    depth[np.abs(depth) < tolerance * 0.1] = 0
    crossing = depth[edges].prod(1) < 0
    a, b = depth[edges[crossing]].T
    mesh = _split(mesh, edges, of_face, crossing, a / (a - b))
    inside = np.pad(depth, (0, len(a)))[mesh.faces].sum(1) < 0
    return join([mesh.subset(~inside), mesh.subset(inside).coloured(colour)])


def unwrap_front(mesh):
    """UVs as seen from +Z, filling the picture; the back shares the front's texels."""
    flat = mesh.points[:, :2] * (-1, 1)
    low, high = flat.min(0), flat.max(0)
    return replace(mesh, uv=(flat - (low + high) / 2) / (high - low).max() * 0.96 + 0.5)


def unwrap_charts(mesh):
    """UVs without overlap: connected faces that look along one axis form a chart."""
    facing = mesh.normals[mesh.faces].sum(1)
    side = np.concatenate([facing, -facing], 1).argmax(1)
    corners = (mesh.faces * 6 + side[:, None]).ravel()
    links = coo_matrix((np.ones(len(corners)), (np.arange(len(corners)) // 3, corners))).tocsr()
    count, chart_of_face = connected_components(links @ links.T)
    charts = [mesh.subset(chart_of_face == index) for index in range(count)]
    for index, chart in enumerate(charts):
        flat = np.delete(chart.points, side[chart_of_face == index][0] % 3, axis=1)
        chart.uv = flat - flat.min(0)
    charts.sort(key=lambda chart: -chart.uv[:, 1].max())
    width = np.sqrt(sum(chart.uv.max(0).prod() for chart in charts)) * 1.25
    gap = width / 50
    x, y, shelf = gap, gap, 0
    for chart in charts:
        size = chart.uv.max(0) + gap
        if x + size[0] > width:
            x, y, shelf = gap, y + shelf, 0
        chart.uv = chart.uv + (x, y)
        x, shelf = x + size[0], max(shelf, size[1])
    packed = join(charts)
    packed.uv /= packed.uv.max(0) + gap
    return packed
