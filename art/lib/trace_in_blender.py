"""Runs inside Blender for scenery.py: reads FOLDER/scene.pickle and writes FOLDER/passes.npz."""

import math
import pickle
import sys
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix, Vector

PASSES = ("Image", "DiffCol", "DiffDir", "DiffInd", "Emit", "Normal", "Depth")
MIRROR = np.array([-1, 1, 1])  # Blender's space is right-handed; Y may stay up.
SUN_STRENGTH, AMBIENT_STRENGTH = 1.5, 0.48


def add_object(data):
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def make_material(finish, folder):
    material = bpy.data.materials.new("surface")
    material.use_nodes = True
    material.cycles.sample_as_light = False
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    surface = nodes["Principled BSDF"].inputs
    surface["Roughness"].default_value = 1 - finish["gloss"]
    surface["Specular"].default_value = 0 if finish["unlit"] else 0.45 * finish["gloss"]
    surface["Alpha"].default_value = finish["alpha"]
    surface["Base Color"].default_value = (0, 0, 0, 1)
    if finish["texture"]:
        file = folder / f"{material.name}.picture"
        file.write_bytes(finish["texture"])
        source = nodes.new("ShaderNodeTexImage")
        source.image, source.extension = bpy.data.images.load(str(file)), "EXTEND"
        link(source.outputs["Alpha"], surface["Alpha"])
    else:
        source = nodes.new("ShaderNodeVertexColor")
        source.layer_name = "colours"
    link(source.outputs["Color"], surface["Emission" if finish["unlit"] else "Base Color"])
    return material


def add_surface(data, material, casts_shadow):
    mesh, faces = bpy.data.meshes.new("surface"), data["faces"][:, ::-1]
    mesh.from_pydata((data["points"] * MIRROR).tolist(), [], faces.tolist())
    mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
    rgba = np.pad(data["colours"], ((0, 0), (0, 1)), constant_values=1)
    mesh.color_attributes.new("colours", "FLOAT_COLOR", "POINT").data.foreach_set("color",
                                                                                  rgba.ravel())
    if "uv" in data:
        mesh.uv_layers.new().data.foreach_set("uv", data["uv"][faces].ravel())
    mesh.validate()
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices((data["normals"] * MIRROR).tolist())
    mesh.materials.append(material)
    add_object(mesh).visible_shadow = casts_shadow


def add_camera_and_light(scene, job):
    lens = bpy.data.cameras.new("camera")
    lens.sensor_fit, lens.clip_start, lens.clip_end = "VERTICAL", 0.02, 2000
    lens.angle_y = math.radians(job["fov"])
    scene.camera = add_object(lens)
    pose = np.diag([*MIRROR, 1]) @ job["camera"] @ np.diag([1, 1, -1, 1])
    scene.camera.matrix_world = Matrix(pose.tolist())
    sun = bpy.data.lights.new("sun", "SUN")
    sun.energy, sun.color, sun.angle = SUN_STRENGTH, job["sun_colour"], math.radians(22)
    add_object(sun).rotation_euler = Vector(job["sun"] * MIRROR).to_track_quat("Z", "Y").to_euler()
    scene.world = bpy.data.worlds.new("world")
    scene.world.color = job["ambient"] * AMBIENT_STRENGTH


def render(scene, job, folder):
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.render.resolution_x, scene.render.resolution_y = job["size"]
    cycles, layer = scene.cycles, scene.view_layers[0]
    cycles.samples, cycles.use_denoising, cycles.use_adaptive_sampling = job["samples"], False, False
    cycles.max_bounces = cycles.diffuse_bounces = cycles.glossy_bounces = 1
    cycles.caustics_reflective, cycles.sample_clamp_indirect = False, 2
    for name in ("diffuse_color", "diffuse_direct", "diffuse_indirect", "emit", "normal", "z"):
        setattr(layer, f"use_pass_{name}", True)
    scene.use_nodes = True
    files = scene.node_tree.nodes.new("CompositorNodeOutputFile")
    files.base_path, files.format.file_format = str(folder), "OPEN_EXR"
    files.format.color_mode, files.format.exr_codec = "RGBA", "NONE"
    files.file_slots.clear()
    for name in PASSES:
        source = scene.node_tree.nodes["Render Layers"].outputs[name]
        scene.node_tree.links.new(source, files.file_slots.new(name))
    bpy.ops.render.render()


def read_pass(file):
    image = bpy.data.images.load(str(file))
    pixels = np.empty((image.size[1], image.size[0], 4), np.float32)
    image.pixels.foreach_get(pixels.ravel())
    return pixels[::-1]


def main():
    folder = Path(sys.argv[-1])
    job = pickle.loads((folder / "scene.pickle").read_bytes())
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for data, finish in job["surfaces"]:
        add_surface(data, make_material(finish, folder), not finish["unlit"])
    add_camera_and_light(bpy.context.scene, job)
    render(bpy.context.scene, job, folder)
    np.savez(folder / "passes.npz",
             **{name: read_pass(folder / f"{name}0001.exr") for name in PASSES})


main()
